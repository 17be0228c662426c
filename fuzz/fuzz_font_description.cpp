// The size in the Current Font box and the four-line description, over every float bit
// pattern: the digits read back as the same float, the sign place holds exactly one blank when
// not negative, and the description is four CR-separated lines with none at the end.
#include <QStringList>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "mainwindow/FontDescription.h"

namespace {

std::uint32_t Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

void CheckFontSize(float size, const QString& text) {
    FUZZ_CHECK(!text.isEmpty());
    if (std::isnan(size)) {
        FUZZ_CHECK(text == QLatin1String(" NaN"));
        return;
    }
    QString digits = text;
    if (std::signbit(size)) {
        FUZZ_CHECK(text.startsWith(QLatin1Char('-')));
    } else {
        FUZZ_CHECK(text.startsWith(QLatin1Char(' ')));
        digits = text.mid(1);
        FUZZ_CHECK(!digits.startsWith(QLatin1Char(' ')));
    }
    if (std::isinf(size)) {
        FUZZ_CHECK(digits == QLatin1String(std::signbit(size) ? "-inf" : "inf"));
        return;
    }
    for (const QChar c : digits) {
        FUZZ_CHECK(c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char('E') ||
                   c == QLatin1Char('-') || c == QLatin1Char('+'));
    }
    // std::from_chars reads decimal straight to float; QString::toFloat goes through double and
    // refuses the shortest form of the largest floats, so it is no judge here.
    const std::string latin = digits.toStdString();
    float back = 0;
    const auto parsed = std::from_chars(latin.data(), latin.data() + latin.size(), back);
    FUZZ_CHECK(parsed.ec == std::errc());
    FUZZ_CHECK(parsed.ptr == latin.data() + latin.size());
    FUZZ_CHECK(Bits(back) == Bits(size));
}

void CheckDescription(float size, bool bold, bool italic, bool underline) {
    const QString description = tabrino::DescribeFont(size, bold, italic, underline);
    const QChar cr(13);
    FUZZ_CHECK(!description.endsWith(cr));
    FUZZ_CHECK(!description.contains(QLatin1Char('\n')));
    const QStringList lines = description.split(cr);
    FUZZ_CHECK(lines.size() == 4);
    auto flag = [](bool on) { return QLatin1String(on ? "TRUE" : "FALSE"); };
    FUZZ_CHECK(lines[0] == QLatin1String("Size ") + tabrino::FormatFontSize(size));
    FUZZ_CHECK(lines[1] == QLatin1String("Bold is ") + flag(bold));
    FUZZ_CHECK(lines[2] == QLatin1String("Italic is ") + flag(italic));
    FUZZ_CHECK(lines[3] == QLatin1String("Underline is ") + flag(underline));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(float)) {
        return 0;
    }
    float fontSize = 0;
    std::memcpy(&fontSize, data, sizeof fontSize);
    const unsigned flags = size > sizeof(float) ? data[sizeof(float)] : 0;

    CheckFontSize(fontSize, tabrino::FormatFontSize(fontSize));
    CheckDescription(fontSize, flags & 1, flags & 2, flags & 4);
    return 0;
}
