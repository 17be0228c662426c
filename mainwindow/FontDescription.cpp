#include "mainwindow/FontDescription.h"

#include <QCoreApplication>
#include <QLocale>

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
    // The user's decimal mark, as every other number the program shows: "8,25" in German.
    digits.replace(QLatin1Char('.'), QLocale().decimalPoint());
    if (std::signbit(size)) {
        return digits;
    }
    return QLatin1Char(' ') + digits;
}

QString DescribeFont(float size, bool bold, bool italic, bool underline) {
    const QChar cr(13);
    auto flag = [](bool on) {
        return on ? QCoreApplication::translate("tabrino::FontDescription", "TRUE")
                  : QCoreApplication::translate("tabrino::FontDescription", "FALSE");
    };
    // The size keeps its leading blank for a positive number: "Size  12".
    return QCoreApplication::translate("tabrino::FontDescription", "Size %1")
               .arg(FormatFontSize(size)) +
           cr +
           QCoreApplication::translate("tabrino::FontDescription", "Bold is %1").arg(flag(bold)) +
           cr +
           QCoreApplication::translate("tabrino::FontDescription", "Italic is %1")
               .arg(flag(italic)) +
           cr +
           QCoreApplication::translate("tabrino::FontDescription", "Underline is %1")
               .arg(flag(underline));
}

}  // namespace tabrino
