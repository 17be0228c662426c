/*
 * Checks the text that describes a font to the user: DescribeFont joins the size and three flags
 * into four lines, and FormatFontSize writes the size alone. Tables of inputs and expected texts
 * cover the flags, the number's shortest form and the user's decimal mark. Further tests read
 * sizes back from their text and try values that are not finite. No window is involved, so the
 * program runs without a GUI.
 */
#include <QtTest>
#include <cmath>
#include <limits>

#include "mainwindow/FontDescription.h"

using namespace tabrino;

class FontDescriptionTest : public QObject {
    Q_OBJECT
private slots:
    void describesEveryFlag_data() {
        QTest::addColumn<float>("size");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("expected");
        // Character 13 alone parts the lines, with no line feed, and none follows the last line.
        const QString cr(QChar(13));
        QTest::newRow("12 bold") << 12.0F << true << false << false
                                 << "Size  12" + cr + "Bold is TRUE" + cr + "Italic is FALSE" + cr +
                                        "Underline is FALSE";
        QTest::newRow("start-up font") << 8.25F << false << false << false
                                       << "Size  8.25" + cr + "Bold is FALSE" + cr +
                                              "Italic is FALSE" + cr + "Underline is FALSE";
        QTest::newRow("all on") << 9.75F << true << true << true
                                << "Size  9.75" + cr + "Bold is TRUE" + cr + "Italic is TRUE" + cr +
                                       "Underline is TRUE";
        QTest::newRow("italic underline 72")
            << 72.0F << false << true << true
            << "Size  72" + cr + "Bold is FALSE" + cr + "Italic is TRUE" + cr + "Underline is TRUE";
    }
    void describesEveryFlag() {
        QFETCH(float, size);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, expected);
        QCOMPARE(DescribeFont(size, bold, italic, underline), expected);
    }

    void writesSizesInShortestForm_data() {
        QTest::addColumn<float>("size");
        QTest::addColumn<QString>("text");
        // The leading blank is the place of the sign, kept for zero and positive numbers; in the
        // negative row below, the minus takes it.
        QTest::newRow("whole") << 12.0F << " 12";
        QTest::newRow("quarter") << 8.25F << " 8.25";
        QTest::newRow("three quarters") << 9.75F << " 9.75";
        QTest::newRow("half") << 10.5F << " 10.5";
        // 0.1 is not exact in single precision; its shortest form still reads 0.1.
        QTest::newRow("tenth") << 0.1F << " 0.1";
        // Single-precision values near 13 lie about 0.00000095 apart, so 13.33333 would read back
        // as a different number; the eighth digit is needed.
        QTest::newRow("odd fraction") << 13.333333F << " 13.333333";
        QTest::newRow("zero") << 0.0F << " 0";
        QTest::newRow("negative has no blank") << -1.5F << "-1.5";
        QTest::newRow("large uses exponent") << 1e20F << " 1E+20";
    }
    void writesSizesInShortestForm() {
        QFETCH(float, size);
        QFETCH(QString, text);
        QCOMPARE(FormatFontSize(size), text);
    }

    void sizeTextReadsBackToTheSameValue() {
        for (float size : {8.25F, 9.75F, 0.1F, 1.0F / 3.0F, 1638.35F, 7.0e-5F}) {
            // Drops the sign's blank. The sizes here are all positive, so no minus is lost with
            // it.
            const QString text = FormatFontSize(size).mid(1);
            QCOMPARE(text.toFloat(), size);
        }
    }

    // The decimal mark is the user's; the blank in the sign place and the digits stay.
    void writesTheUsersDecimalMark_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << QLocale::German << " 8,25";
        QTest::newRow("Russian") << QLocale::Russian << " 8,25";
        QTest::newRow("English") << QLocale::English << " 8.25";
    }
    void writesTheUsersDecimalMark() {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, text);
        // A QLocale made without arguments is a copy of the current default, kept here to be put
        // back.
        const QLocale before;
        QLocale::setDefault(QLocale(language));
        const QString written = FormatFontSize(8.25F);
        const QString described = DescribeFont(8.25F, false, false, false);
        // Restored before the checks: a failing check leaves the function at once, and later tests
        // would then run with this row's language.
        QLocale::setDefault(before);
        QCOMPARE(written, text);
        // For German this is "Size " and " 8,25" and the carriage return, so the description uses
        // the same decimal mark as the size alone.
        QVERIFY2(described.startsWith(QStringLiteral("Size ") + text + QChar(13)),
                 qPrintable(described));
    }

    void oddValuesStillGiveText() {
        // Only some text is required for a value that is not a number; infinity has a fixed text,
        // with the sign's blank.
        QVERIFY(!FormatFontSize(std::numeric_limits<float>::quiet_NaN()).isEmpty());
        QCOMPARE(FormatFontSize(std::numeric_limits<float>::infinity()), QStringLiteral(" inf"));
    }
};

QTEST_GUILESS_MAIN(FontDescriptionTest)
#include "test_FontDescription.moc"
