#include "mainwindow/FontDescription.h"

#include <array>
#include <charconv>
#include <cmath>

namespace tabrino {

QString FormatFontSize(float size) {
    if (std::isnan(size)) {
        return QStringLiteral(" NaN");
    }
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), size);
    QString digits =
        QString::fromLatin1(buffer.data(), static_cast<int>(result.ptr - buffer.data()));
    // Exponents are written with a capital E, as a number is written to the user elsewhere.
    digits.replace(QLatin1Char('e'), QLatin1Char('E'));
    if (std::signbit(size)) {
        return digits;
    }
    return QLatin1Char(' ') + digits;
}

QString DescribeFont(float size, bool bold, bool italic, bool underline) {
    const QChar cr(13);
    auto flag = [](bool on) { return on ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); };
    return QStringLiteral("Size ") + FormatFontSize(size) + cr + QStringLiteral("Bold is ") +
           flag(bold) + cr + QStringLiteral("Italic is ") + flag(italic) + cr +
           QStringLiteral("Underline is ") + flag(underline);
}

}  // namespace tabrino
