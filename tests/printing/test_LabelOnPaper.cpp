// Print Label as far as the paper: a driverless queue on CUPS's own IPP Everywhere printer
// simulator, which takes PWG raster only, so the scheduler turns the program's PDF into the
// pixels the printer prints, and the test reads where the ink lies on the page.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QtTest>

#include "platform/print/PrinterSetupDialog.h"
#include "printing/PrintLabel.h"
#include "support/EverywherePrinter.h"
#include "support/PwgRaster.h"
#include "support/SchedulerFixture.h"

using namespace tabrino;
using tabrino::test::DialogAnswers;
using tabrino::test::EverywherePrinter;
using tabrino::test::InkBounds;
using tabrino::test::RasterPage;
using tabrino::test::SchedulerFixture;

namespace {

constexpr int kDpi = 300;
// The printer's hardware margins: a quarter inch on every side (in hundredths of a millimetre
// in its attributes, in pixels at 300 dpi here).
constexpr int kMarginHundredthsMm = 635;
constexpr int kMarginPixels = kDpi / 4;

// A label printer as a driverless printer describes itself: Letter and A4, user-defined sizes
// from half an inch (a dot-matrix tractor takes labels that small) up to 8.5 x 14 inches,
// quarter-inch margins, 300 dpi grey raster.
QString PrinterAttributes() {
    const QString margin = QString::number(kMarginHundredthsMm);
    return QStringLiteral(
               "ATTR keyword media-supported "
               "na_letter_8.5x11in,iso_a4_210x297mm,custom_min_12.7x12.7mm,custom_max_215.9x355."
               "6mm\n"
               "ATTR keyword media-default na_letter_8.5x11in\n"
               "ATTR keyword media-ready na_letter_8.5x11in\n"
               "ATTR collection media-size-supported "
               "{MEMBER integer x-dimension 21590 MEMBER integer y-dimension 27940},"
               "{MEMBER integer x-dimension 21000 MEMBER integer y-dimension 29700},"
               "{MEMBER rangeOfInteger x-dimension 1270-21590"
               " MEMBER rangeOfInteger y-dimension 1270-35560}\n"
               "ATTR integer media-bottom-margin-supported %1\n"
               "ATTR integer media-left-margin-supported %1\n"
               "ATTR integer media-right-margin-supported %1\n"
               "ATTR integer media-top-margin-supported %1\n"
               "ATTR mimeMediaType document-format-supported image/pwg-raster\n"
               "ATTR keyword pwg-raster-document-type-supported sgray_8\n"
               "ATTR resolution pwg-raster-document-resolution-supported 300dpi\n"
               "ATTR keyword print-color-mode-supported monochrome\n"
               "ATTR keyword print-color-mode-default monochrome\n")
        .arg(margin);
}

// The rows of `page` that hold ink, as bands of adjacent rows: one band for each printed line.
QList<QPair<int, int>> InkBands(const QImage& page) {
    QList<QPair<int, int>> bands;
    int start = -1;
    for (int y = 0; y <= page.height(); ++y) {
        bool ink = false;
        if (y < page.height()) {
            const uchar* line = page.constScanLine(y);
            for (int x = 0; x < page.width() && !ink; ++x) {
                ink = line[x] < 128;
            }
        }
        if (ink && start < 0) {
            start = y;
        } else if (!ink && start >= 0) {
            bands.append({start, y - 1});
            start = -1;
        }
    }
    return bands;
}

QString Describe(const QRect& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

}  // namespace

class LabelOnPaperTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        suite_.Start();
        if (!printer_.Start(PrinterAttributes())) {
            TABRINO_SKIP_OR_FAIL(printer_.Error());
        }
    }

    void init() {
        suite_.Init();
        // The scheduler builds the queue's settings from the printer's own IPP answers.
        QVERIFY2(suite_.cups.AddQueue(kQueue, printer_.Uri(), QStringLiteral("everywhere")),
                 qPrintable(suite_.cups.Error()));
        QVERIFY(suite_.cups.SetDefault(kQueue));
        suite_.OpenWindow();
    }

    void cleanup() { suite_.Cleanup(); }

    // Set up as the red panel says, or on the printer's own Letter paper: every line's ink on
    // the page the set-up chose, inside the printer's margins, the first line at the printable
    // area's corner.
    void everyLinePrintsInsideTheMargins_data() {
        QTest::addColumn<QString>("paper");  // empty: User Defined 300 x 300, as the panel says
        QTest::addColumn<QSize>("pixels");
        QTest::newRow("User Defined 300 x 300") << QString() << QSize(3 * kDpi, 3 * kDpi);
        QTest::newRow("Letter") << QStringLiteral("Letter") << QSize(kDpi * 17 / 2, kDpi * 11);
    }

    void everyLinePrintsInsideTheMargins() {
        QFETCH(QString, paper);
        QFETCH(QSize, pixels);
        MainWindow& form = *suite_.window->form;
        for (int line = 0; line < 8; ++line) {
            form.Line(line).SetText(QStringLiteral("Line %1 WWWW").arg(line + 1));
        }
        const qsizetype before = printer_.Documents().size();
        const qsizetype jobsBefore = suite_.cups.JobFiles().size();
        if (paper.isEmpty()) {
            suite_.answers->SetUpForLabels();
        } else {
            suite_.answers->WhenOpen<PrinterSetupDialog>([paper](PrinterSetupDialog& dialog) {
                auto* sizes = DialogAnswers::Find<QComboBox>(dialog, "paperSize");
                const int index = sizes->findText(paper, Qt::MatchStartsWith);
                QVERIFY2(index >= 0, qPrintable(paper + QStringLiteral(" is not offered")));
                sizes->setCurrentIndex(index);
                QTest::mouseClick(DialogAnswers::Find<QDialogButtonBox>(dialog, "buttons")
                                      ->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
            });
        }
        suite_.answers->AnswerPrintDialog(1, true);
        QCOMPARE(PrintLabel(form), 1);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(jobsBefore) + 1, 120000));
        QVERIFY2(printer_.WaitForDocuments(static_cast<int>(before) + 1),
                 "the printer received no document");

        QString error;
        const QList<RasterPage> pages =
            tabrino::test::ReadPwgRaster(printer_.Documents().constLast(), error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(pages.size(), 1);
        const RasterPage& page = pages.constFirst();
        QCOMPARE(page.xDpi, kDpi);
        QCOMPARE(page.yDpi, kDpi);
        QCOMPARE(page.pixels.size(), pixels);

        const QRect printable(QPoint(kMarginPixels, kMarginPixels),
                              pixels - QSize(2 * kMarginPixels, 2 * kMarginPixels));
        const QRect ink = InkBounds(page.pixels);
        QVERIFY2(!ink.isNull(), "the page holds no ink");
        QVERIFY2(printable.contains(ink),
                 qPrintable(QStringLiteral("ink %1 outside the printable area %2")
                                .arg(Describe(ink), Describe(printable))));
        // The first line starts at the printable area's corner, not somewhere down the page: its
        // first glyph within a sixth of an inch down and a twelfth across.
        QVERIFY2(ink.top() < kMarginPixels + kDpi / 6 && ink.left() < kMarginPixels + kDpi / 12,
                 qPrintable(Describe(ink)));
        // Every line printed: eight bands of ink, one under the other.
        QCOMPARE(InkBands(page.pixels).size(), 8);
    }

private:
    static constexpr const char* kQueueName = "Raster";
    const QString kQueue = QString::fromLatin1(kQueueName);
    SchedulerFixture suite_;
    EverywherePrinter printer_;
};

QTEST_MAIN(LabelOnPaperTest)
#include "test_LabelOnPaper.moc"
