#include <cups/cups.h>

#include <QTest>
#include <optional>

#include "platform/print/CupsConnection.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/PrintTarget.h"
#include "platform/print/PrinterPapers.h"

using namespace tabrino;

Q_DECLARE_METATYPE(PrinterPapers)

namespace {

// The 9-pin driver's papers as far as these cases need them: Letter, its
// default, and the band of 18 points it cannot print on any side of any paper.
constexpr double kBand = 18.0;
const QMarginsF kDriverMargins(kBand, kBand, kBand, kBand);

PrinterPapers DotMatrixPapers(QSizeF smallest, QSizeF largest) {
    PrinterPapers papers;
    papers.sizes.append({QStringLiteral("na_letter_8.5x11in"), QStringLiteral("Letter"),
                         QPageSize(QPageSize::Letter), kDriverMargins});
    papers.defaultIndex = 0;
    papers.userDefinedMinimum = smallest;
    papers.userDefinedMaximum = largest;
    papers.userDefinedMargins = kDriverMargins;
    return papers;
}

QPageSize Inches(double width, double length) {
    return QPageSize(QSizeF(width, length), QPageSize::Inch, QString(), QPageSize::ExactMatch);
}

// A printer's answer naming `media` as its papers, with `margin` (hundredths of
// a millimetre) on every side.
IppMessage AnswerNaming(const QStringList& media, int margin) {
    IppMessage answer(ippNew());
    QList<QByteArray> names;
    for (const QString& name : media) {
        names << name.toUtf8();
    }
    QList<const char*> values;
    for (const QByteArray& name : names) {
        values << name.constData();
    }
    ippAddStrings(answer.get(), IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-supported",
                  static_cast<int>(values.size()), nullptr, values.constData());
    for (const char* side : {"media-left-margin-supported", "media-top-margin-supported",
                             "media-right-margin-supported", "media-bottom-margin-supported"}) {
        ippAddInteger(answer.get(), IPP_TAG_PRINTER, IPP_TAG_INTEGER, side, margin);
    }
    return answer;
}

}  // namespace

// What a printer says of its papers, as the set-up dialog and the print target
// take it.
class TestPrinterPapers : public QObject {
    Q_OBJECT
private slots:
    void theLabelStartsWhereThePrinterCanPrint_data();
    void theLabelStartsWhereThePrinterCanPrint();
    void papersAreNamedOnce_data();
    void papersAreNamedOnce();
    void theUserDefinedRangeIsThePrintersOwn_data();
    void theUserDefinedRangeIsThePrintersOwn();
};

void TestPrinterPapers::theLabelStartsWhereThePrinterCanPrint_data() {
    QTest::addColumn<PrinterPapers>("papers");
    QTest::addColumn<QPageSize>("chosen");
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QMarginsF>("margins");
    const QSizeF halfInch(36, 36);
    const QSizeF inch(72, 72);
    const QSizeF largest(1080, 1584);
    // 18 + 18 points do not fit the smallest size, half an inch, but fit the
    // label's 3 inches.
    QTest::newRow("sizes from 0.5 in, the label's 3 x 3 in")
        << DotMatrixPapers(halfInch, largest) << Inches(3, 3) << "Custom.216x216" << kDriverMargins;
    QTest::newRow("sizes from 1 in, the label's 3 x 3 in")
        << DotMatrixPapers(inch, largest) << Inches(3, 3) << "Custom.216x216" << kDriverMargins;
    QTest::newRow("sizes from 0.5 in, 0.5 x 0.5 in chosen")
        << DotMatrixPapers(halfInch, largest) << Inches(0.5, 0.5) << "Custom.36x36" << QMarginsF();
    QTest::newRow("sizes from 0.5 in, 0.5 in wide and 3 in long")
        << DotMatrixPapers(halfInch, largest) << Inches(0.5, 3) << "Custom.36x216" << QMarginsF();
    QTest::newRow("a paper of the list keeps its own margins")
        << DotMatrixPapers(halfInch, largest) << QPageSize(QPageSize::Letter)
        << "na_letter_8.5x11in" << kDriverMargins;
    // The printer takes no size of the user's: the label goes on its default
    // paper.
    QTest::newRow("no range given, the label's 3 x 3 in")
        << DotMatrixPapers({}, {}) << Inches(3, 3) << "na_letter_8.5x11in" << kDriverMargins;
    QTest::newRow("a range that cannot be right, the label's 3 x 3 in")
        << DotMatrixPapers(largest, halfInch) << Inches(3, 3) << "na_letter_8.5x11in"
        << kDriverMargins;
}

// The first line starts at the top-left corner of the printable area of the
// paper chosen.
void TestPrinterPapers::theLabelStartsWhereThePrinterCanPrint() {
    QFETCH(PrinterPapers, papers);
    QFETCH(QPageSize, chosen);
    QFETCH(QString, medium);
    QFETCH(QMarginsF, margins);
    const PrinterPapers sane = SanePapers(papers);
    const PrintTarget target = DescribeTarget(
        QStringLiteral("Q"), QString(), PageSetup{chosen, QPageLayout::Portrait}, sane, QString());
    QCOMPARE(target.medium, medium);
    QCOMPARE(target.margins, margins);
}

void TestPrinterPapers::papersAreNamedOnce_data() {
    QTest::addColumn<QString>("media");
    QTest::addColumn<QString>("text");
    QTest::newRow("a size without a name") << "custom_8x12in_8x12in"
                                           << "8x12in";
    QTest::newRow("the driver's name is the size") << "oe_8x12_8x12in"
                                                   << "8x12in";
    QTest::newRow("in millimetres") << "custom_80x50mm_80x50mm"
                                    << "80x50mm";
    QTest::newRow("a name of its own") << "oe_business-card_2x3.5in"
                                       << "business-card 2x3.5in";
    QTest::newRow("a name that begins like the size") << "oe_8x1_8x12in"
                                                      << "8x1 8x12in";
    QTest::newRow("a standard size") << "iso_a4_210x297mm"
                                     << "A4";
}

void TestPrinterPapers::papersAreNamedOnce() {
    QFETCH(QString, media);
    QFETCH(QString, text);
    const IppMessage answer = AnswerNaming({media}, 0);
    const PrinterPapers papers = PapersOf(answer.get());
    QCOMPARE(papers.sizes.size(), 1);
    QCOMPARE(papers.sizes.at(0).text, text);
}

void TestPrinterPapers::theUserDefinedRangeIsThePrintersOwn_data() {
    QTest::addColumn<QStringList>("media");
    QTest::addColumn<QSizeF>("minimum");  // points
    QTest::addColumn<QSizeF>("maximum");
    QTest::addColumn<bool>("label");  // whether it takes the label's 3 x 3 inches
    QTest::newRow("custom sizes from 0.5 in")
        << QStringList{"na_letter_8.5x11in", "custom_min_0.5x0.5in", "custom_max_15x22in"}
        << QSizeF(36, 36) << QSizeF(1080, 1584) << true;
    QTest::newRow("custom sizes from 4 in")
        << QStringList{"na_letter_8.5x11in", "custom_min_4x4in", "custom_max_15x22in"}
        << QSizeF(288, 288) << QSizeF(1080, 1584) << false;
    QTest::newRow("no custom size")
        << QStringList{"na_letter_8.5x11in", "iso_a4_210x297mm"} << QSizeF() << QSizeF() << false;
    QTest::newRow("no custom size but the label's own paper")
        << QStringList{"na_letter_8.5x11in", "oe_3x3_3x3in"} << QSizeF() << QSizeF() << true;
}

// A size of the user's is what the printer says it takes, no more: none where
// it names none.
void TestPrinterPapers::theUserDefinedRangeIsThePrintersOwn() {
    QFETCH(QStringList, media);
    QFETCH(QSizeF, minimum);
    QFETCH(QSizeF, maximum);
    QFETCH(bool, label);
    constexpr int kQuarterInch = 635;  // hundredths of a millimetre
    const IppMessage answer = AnswerNaming(media, kQuarterInch);
    const PrinterPapers papers = PapersOf(answer.get());
    QCOMPARE(TakesUserDefinedSizes(papers), !minimum.isEmpty());
    QCOMPARE(papers.userDefinedMinimum.toSize(), minimum.toSize());
    QCOMPARE(papers.userDefinedMaximum.toSize(), maximum.toSize());
    QCOMPARE(TakesPaperOf(papers, QSizeF(216, 216)), label);
    // The printer's margins, kept for every size they fit.
    QCOMPARE(UserDefinedMargins(papers, QSizeF(216, 216)), QMarginsF(18, 18, 18, 18));
    QCOMPARE(UserDefinedMargins(papers, QSizeF(36, 36)), QMarginsF());
}

QTEST_MAIN(TestPrinterPapers)
#include "test_PrinterPapers.moc"
