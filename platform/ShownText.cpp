/*
 * Makes outside text harmless to display by walking it one code point at a time: the character's
 * Unicode category decides whether it is copied as it is or replaced by a visible escape.
 */
#include "platform/ShownText.h"

#include <QChar>
#include <QList>

namespace tabrino {

namespace {

constexpr char32_t kZeroWidthNonJoiner = 0x200C;
constexpr char32_t kZeroWidthJoiner = 0x200D;

bool ActsOnOtherText(char32_t c) {
    switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        case QChar::Other_Format:
            return c != kZeroWidthNonJoiner && c != kZeroWidthJoiner;
        default:
            return false;
    }
}

QString Written(char32_t c) {
    constexpr char32_t kLastOfLatin1 = 0xFF;
    constexpr char32_t kLastOfFirstPlane = 0xFFFF;
    constexpr int kHex = 16;
    if (c <= kLastOfLatin1) {
        return QStringLiteral("\\x%1").arg(c, 2, kHex, QLatin1Char('0'));
    }
    if (c <= kLastOfFirstPlane) {
        return QStringLiteral("\\u%1").arg(c, 4, kHex, QLatin1Char('0'));
    }
    return QStringLiteral("\\U%1").arg(c, 8, kHex, QLatin1Char('0'));
}

}  // namespace

QString InertText(const QString& text) {
    // Code points, not UTF-16 units: the tag characters lie beyond the first plane (a broken
    // surrogate comes as U+FFFD, which is drawn).
    const QList<uint> characters = text.toUcs4();
    QString shown;
    // Only a starting size, since one escaped character takes four to ten.
    shown.reserve(text.size());
    for (const char32_t c : characters) {
        if (ActsOnOtherText(c)) {
            shown += Written(c);
        } else {
            shown += QChar::fromUcs4(c);
        }
    }
    return shown;
}

}  // namespace tabrino
