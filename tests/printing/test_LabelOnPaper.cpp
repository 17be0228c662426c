// Print Label as far as the paper: a driverless queue on CUPS's own IPP Everywhere printer
// simulator, which takes PWG raster only, so the scheduler turns the program's PDF into the
// pixels the printer prints, and the test reads where the ink lies on the page.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QtTest>

#include "platform/print/PrinterSetupDialog.h"
#include "printing/PrintLabel.h"
#include "support/EverywherePrinter.h"
#include "support/PaperChecks.h"
#include "support/SchedulerFixture.h"

using namespace tabrino;
using tabrino::test::DialogAnswers;
using tabrino::test::EverywherePrinter;
using tabrino::test::SchedulerFixture;
using tabrino::test::VerifyEightLinesInsideTheMargins;

namespace {

constexpr int kDpi = EverywherePrinter::kLabelPrinterDpi;

}  // namespace

class LabelOnPaperTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        suite_.Start();
        if (!printer_.Start(EverywherePrinter::LabelPrinter())) {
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

        VerifyEightLinesInsideTheMargins(printer_.Documents().constLast(), pixels);
    }

private:
    static constexpr const char* kQueueName = "Raster";
    const QString kQueue = QString::fromLatin1(kQueueName);
    SchedulerFixture suite_;
    EverywherePrinter printer_;
};

QTEST_MAIN(LabelOnPaperTest)
#include "test_LabelOnPaper.moc"
