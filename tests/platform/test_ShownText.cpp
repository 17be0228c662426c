// A text from outside the program shown inside its words: what would reorder, mirror, hide or
// break the words around it is written out; every letter, in every script, stays as it is.
#include <QtTest>

#include "platform/ShownText.h"

using tabrino::InertText;

class ShownTextTest : public QObject {
    Q_OBJECT
private slots:
    void whatActsOnTheTextAroundItIsWrittenOut_data();
    void whatActsOnTheTextAroundItIsWrittenOut();
};

void ShownTextTest::whatActsOnTheTextAroundItIsWrittenOut_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Puts the character between plain letters, so a row also fails if a neighbour is lost or
    // changed. fromUcs4 yields two UTF-16 units for a code point above 0xffff.
    const auto with = [](char32_t c) {
        QString text = QStringLiteral("Lbl");
        text += QChar::fromUcs4(c);
        return text + QLatin1Char('x');
    };
    QTest::newRow("plain") << QStringLiteral("Labels-2_a.b@c") << QStringLiteral("Labels-2_a.b@c");
    // A null QString compares equal to an empty one, so either result passes.
    QTest::newRow("empty") << QString() << QString();
    // The escape ends after two digits: the b that follows is the text's own letter.
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("a\\x0ab");
    // Only the two control characters change; the printable "[2J" between them stays.
    QTest::newRow("escape and delete")
        << QStringLiteral("\x1b[2J\x7f") << QStringLiteral("\\x1b[2J\\x7f");
    QTest::newRow("C1 control") << with(0x85) << QStringLiteral("Lbl\\x85x");
    QTest::newRow("soft hyphen") << with(0xAD) << QStringLiteral("Lbl\\xadx");
    QTest::newRow("right-to-left override") << with(0x202E) << QStringLiteral("Lbl\\u202ex");
    QTest::newRow("left-to-right embedding") << with(0x202A) << QStringLiteral("Lbl\\u202ax");
    QTest::newRow("pop directional formatting") << with(0x202C) << QStringLiteral("Lbl\\u202cx");
    QTest::newRow("left-to-right isolate") << with(0x2066) << QStringLiteral("Lbl\\u2066x");
    QTest::newRow("pop directional isolate") << with(0x2069) << QStringLiteral("Lbl\\u2069x");
    QTest::newRow("left-to-right mark") << with(0x200E) << QStringLiteral("Lbl\\u200ex");
    QTest::newRow("right-to-left mark") << with(0x200F) << QStringLiteral("Lbl\\u200fx");
    QTest::newRow("Arabic letter mark") << with(0x061C) << QStringLiteral("Lbl\\u061cx");
    QTest::newRow("zero-width space") << with(0x200B) << QStringLiteral("Lbl\\u200bx");
    QTest::newRow("byte order mark") << with(0xFEFF) << QStringLiteral("Lbl\\ufeffx");
    QTest::newRow("line separator") << with(0x2028) << QStringLiteral("Lbl\\u2028x");
    QTest::newRow("paragraph separator") << with(0x2029) << QStringLiteral("Lbl\\u2029x");
    QTest::newRow("tag beyond the first plane")
        << with(0xE0041) << QStringLiteral("Lbl\\U000e0041x");
    QTest::newRow("several") << QString::fromUtf8("\u202Eabc\u2066d\u2069")
                             << QStringLiteral("\\u202eabc\\u2066d\\u2069");
    QTest::newRow("Hebrew letters") << QString::fromUtf8("מדפסת 2") << QString::fromUtf8("מדפסת 2");
    // U+200C stays although its neighbour U+200B is written out, so the range from U+200B to
    // U+200F cannot be treated as one block. The same holds for U+200D in the next row.
    QTest::newRow("Persian with its non-joiner")
        << QString::fromUtf8("چاپ\u200Cگر") << QString::fromUtf8("چاپ\u200Cگر");
    QTest::newRow("emoji with its joiner") << QString::fromUtf8("\U0001F469\u200D\U0001F4BB")
                                           << QString::fromUtf8("\U0001F469\u200D\U0001F4BB");
    // Backslashes are not doubled, so the result is for display and cannot be turned back: "a"
    // followed by a real U+202E gives this same text.
    QTest::newRow("a backslash as it is")
        << QStringLiteral("a\\u202e") << QStringLiteral("a\\u202e");
}

void ShownTextTest::whatActsOnTheTextAroundItIsWrittenOut() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(InertText(text), shown);
}

QTEST_GUILESS_MAIN(ShownTextTest)
#include "test_ShownText.moc"
