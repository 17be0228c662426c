#include <cups/cups.h>

#include <QTest>

#include "platform/print/CupsConnection.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/PrinterPapers.h"

using namespace tabrino;

namespace {

// A printer's answer naming `media` as its papers, with `margin` (hundredths of a millimetre)
// on every side.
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

// What a printer says of its papers, as the set-up dialog and the print target take it.
class TestPrinterPapers : public QObject {
    Q_OBJECT
private slots:
    void papersAreNamedOnce_data();
    void papersAreNamedOnce();
};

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

QTEST_MAIN(TestPrinterPapers)
#include "test_PrinterPapers.moc"
