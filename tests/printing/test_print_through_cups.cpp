/*
 * Drives Print Label and Exit on the real services and a private print scheduler, then reads the
 * resulting PDF jobs back to check pages, size, text and fonts. Each test gets a fresh window,
 * services and dialog answers from init, while the scheduler and its job files carry over, so new
 * jobs are found by comparing with the list from before. Answers must be prepared before
 * PrintLabel or Exit is called, since the dialogs open inside those calls. Faults are set
 * beforehand or from the Print dialog's callback, and must leave the label unchanged and the
 * returned count at 0.
 */
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/RealServices.h"
#include "platform/form/FormCanvas.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "support/CupsScheduler.h"
#include "support/DialogAnswers.h"
#include "support/MainWindowFixture.h"
#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

using namespace tabrino;
using tabrino::test::AllLinesShown;
using tabrino::test::CupsScheduler;
using tabrino::test::DialogAnswers;
using tabrino::test::MainWindowFixture;

namespace {

// Blank lines are dropped, so the result shows which texts were printed and in what order, but not
// the gaps between them.
QStringList TextLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && line.trimmed() != QStringLiteral("\f")) {
            lines << line.trimmed();
        }
    }
    return lines;
}

}  // namespace

// Print Label from end to end: the program's own services on a private print scheduler, with
// the set-up dialog and the Print dialog answered by the test.
class PrintThroughCupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!cups_.Start()) {
            TABRINO_SKIP_OR_FAIL(cups_.Error());
        }
    }

    void init() {
        QVERIFY(cups_.ResetDefaultQueue());
        answers_ = std::make_unique<DialogAnswers>();
        services_ = std::make_unique<RealServices>();
        window_ = std::make_unique<MainWindowFixture>(services_->Get());
    }

    // The window is destroyed before the services it was built on.
    void cleanup() {
        answers_.reset();
        window_.reset();
        services_.reset();
    }

    void threeCopiesGiveThreeLabelSizedJobs() {
        Form1& form = *window_->form;
        form.Line(0).SetText(QStringLiteral("DISK 1"));
        form.Line(0).SetBold(true);
        form.Line(0).SetFontSize(12);
        form.Line(2).SetText(QStringLiteral("Backup"));
        form.Line(7).SetText(QStringLiteral("Last"));
        const qsizetype before = cups_.JobFiles().size();
        answers_->SetUpForLabels();
        answers_->AnswerPrintDialog(3, true);
        QCOMPARE(PrintLabel(form), 3);
        QVERIFY(cups_.WaitForJobs(static_cast<int>(before) + 3));
        // The files after the old count are the jobs of this test; the size check makes sure there
        // are no extra ones.
        const QStringList jobs = cups_.JobFiles().mid(before);
        QCOMPARE(jobs.size(), 3);
        for (const QString& job : jobs) {
            const auto info = cups_.PdfInfo(job);
            QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
            // 216 points are three inches at 72 points an inch. Only the start is compared, so
            // whatever follows the numbers does not matter.
            QVERIFY2(
                info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("216 x 216")),
                qPrintable(info.value(QStringLiteral("Page size"))));
            QCOMPARE(TextLines(cups_.PdfToText(job)),
                     (QStringList{QStringLiteral("DISK 1"), QStringLiteral("Backup"),
                                  QStringLiteral("Last")}));
            const QString fonts = cups_.PdfFonts(job);
            QVERIFY2(fonts.contains(QStringLiteral("-Bold")), qPrintable(fonts));
        }
        QVERIFY(form.PrinterSetForLabels());
        QVERIFY(AllLinesShown(form));
    }

    // The set-up comes before the Print dialog, so cancelling the latter leaves the printer set
    // for labels. Exit must therefore open the set-up a second time, for the reset.
    void cancelledPrintDialogThenExitOpensTheSetUpOnceMore() {
        Form1& form = *window_->form;
        form.Line(0).SetText(QStringLiteral("cancelled"));
        const QStringList before = cups_.JobFiles();
        int setups = 0;
        answers_->WhenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& dialog) {
            ++setups;
            DialogAnswers::AnswerForLabels(dialog);
        });
        answers_->AnswerPrintDialog(1, false);
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(setups, 1);
        QVERIFY(form.PrinterSetForLabels());
        QVERIFY(AllLinesShown(form));

        QString panel;
        // The panel is read while the dialog is open, because its message belongs to that moment.
        // An invisible panel gives an empty string, which fails the comparison below.
        answers_->WhenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& dialog) {
            ++setups;
            panel = form.Elements().messagePanel.IsVisible()
                        ? form.Elements().messagePanel.Caption()
                        : QString();
            // Even a rejected reset must let Exit finish, so `ends` has to reach 1.
            dialog.reject();
        });
        int ends = 0;
        Exit(form, [&] { ++ends; });
        QCOMPARE(setups, 2);
        QCOMPARE(ends, 1);
        QCOMPARE(panel, QStringLiteral("\r\rRESET THE PRINTER TO THE NORMAL CONFIGURATION"));
        // The whole list is compared, so neither the cancelled print nor the reset may leave a
        // job.
        QCOMPARE(cups_.JobFiles(), before);
    }

    void aQueueDeletedAfterTheSetUpLeavesTheLabelIntact() {
        Form1& form = *window_->form;
        form.Line(1).SetText(QStringLiteral("kept"));
        form.Line(1).SetItalic(true);
        answers_->SetUpForLabels();
        // The callback runs for the Print dialog, when the set-up has already succeeded, so the
        // queue is missing just when the jobs are to be opened.
        answers_->AnswerPrintDialog(2, true,
                                    [this] { QVERIFY(cups_.DeleteQueue(CupsScheduler::Queue())); });
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(form.Line(1).Text(), QStringLiteral("kept"));
        QVERIFY(form.Line(1).Italic());
        QVERIFY(AllLinesShown(form));
        QVERIFY(!form.Elements().messagePanel.IsVisible());
        QVERIFY(form.isVisible());
    }

    void aQueueRefusingJobsReportsNothingPrinted() {
        Form1& form = *window_->form;
        form.Line(0).SetText(QStringLiteral("refused"));
        // A rejecting queue takes no new jobs, unlike a disabled one, which accepts and holds
        // them; both copies therefore count as not printed.
        QVERIFY(!cups_.RunTool(QStringLiteral("cupsreject"), {CupsScheduler::Queue()}).isNull());
        answers_->SetUpForLabels();
        answers_->AnswerPrintDialog(2, true);
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(form.Line(0).Text(), QStringLiteral("refused"));
        QVERIFY(AllLinesShown(form));
    }

    void aStoppedSchedulerLeavesTheLabelIntact() {
        Form1& form = *window_->form;
        form.Line(3).SetText(QStringLiteral("kept"));
        answers_->SetUpForLabels();
        // The set-up still finds the scheduler running; it stops at the Print dialog, before the
        // one copy is sent.
        answers_->AnswerPrintDialog(1, true, [this] { QVERIFY(cups_.Stop()); });
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(form.Line(3).Text(), QStringLiteral("kept"));
        QVERIFY(AllLinesShown(form));
        QVERIFY(form.isVisible());
    }

private:
    // Members are destroyed in reverse order, so the scheduler goes last, after the answers,
    // window and services.
    CupsScheduler cups_;
    std::unique_ptr<RealServices> services_;
    std::unique_ptr<MainWindowFixture> window_;
    std::unique_ptr<DialogAnswers> answers_;
};

QTEST_MAIN(PrintThroughCupsTest)
#include "test_print_through_cups.moc"
