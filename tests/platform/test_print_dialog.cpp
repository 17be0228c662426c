/*
 * Opens Qt's Print dialog with no printer in reach and checks what comes back from it. The dialog
 * is modal and holds up the test until it is answered, so a test first queues a timer callback
 * that finds the dialog from within its event loop, records its options in a Seen and then
 * confirms or cancels it. AnswerPrintDialog therefore has to be called before the dialog is
 * opened, and the recorded values are read after it has returned.
 */
#include <QApplication>
#include <QPrintDialog>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "platform/CommonDialog.h"
#include "platform/print/QtPrintDialog.h"
#include "support/TestEnvironment.h"

using namespace tabrino;

namespace {

constexpr int kPrintLabelFlags =
    kPrintAllPages | kPrintHidePrintToFile | kPrintNoPageNums | kPrintNoSelection;

// What the test saw of the dialog while it was open.
struct Seen {
    bool found = false;
    // These start true so that a check for a choice being off cannot pass on a value that was
    // never recorded.
    bool printToFile = true, selection = true, pageRange = true, currentPage = true;
};

// Answers the Print dialog once it is up: sets the copy count and confirms, or cancels.
void AnswerPrintDialog(Seen& seen, int copies, bool confirm) {
    // The callback holds seen by reference, so seen has to live until the dialog has been
    // answered.
    QTimer::singleShot(0, [&seen, copies, confirm] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            AnswerPrintDialog(seen, copies, confirm);  // not up yet
            return;
        }
        seen.found = true;
        seen.printToFile = dialog->testOption(QAbstractPrintDialog::PrintToFile);
        seen.selection = dialog->testOption(QAbstractPrintDialog::PrintSelection);
        seen.pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        seen.currentPage = dialog->testOption(QAbstractPrintDialog::PrintCurrentPage);
        if (auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("copies"))) {
            count->setValue(copies);
        }
        if (confirm) {
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

}  // namespace

class PrintDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        // No scheduler is reachable: the machine's own printers are never asked.
        QVERIFY(home_.isValid());
        test::IsolateFromMachinePrinters(home_.path());
    }

    void confirmedDialogGivesTheCopyCountWithItsChoicesOff() {
        QtPrintDialog dialog([] { return QString(); });
        Seen seen;
        AnswerPrintDialog(seen, 3, true);
        int copies = 0;
        QVERIFY(dialog.Run(nullptr, kPrintLabelFlags, copies));
        QVERIFY(seen.found);
        QCOMPARE(copies, 3);
        QVERIFY(!seen.printToFile);
        QVERIFY(!seen.selection);
        QVERIFY(!seen.pageRange);
        QVERIFY(!seen.currentPage);
    }

    void cancelIsReportedAsAFailure() {
        QtPrintDialog dialog([] { return QString(); });
        CommonDialog cmDialog(nullptr, &dialog);
        cmDialog.cancelError = true;
        cmDialog.flags = kPrintLabelFlags;
        // 7 differs from the 2 that the callback enters, so the check at the end shows that a
        // cancelled dialog leaves the old count alone.
        cmDialog.copies = 7;
        Seen seen;
        AnswerPrintDialog(seen, 2, false);
        QVERIFY(!cmDialog.ShowPrinter(nullptr));
        QVERIFY(seen.found);
        QCOMPARE(cmDialog.copies, 7);
    }

    void flagsLeftOutLeaveTheChoicesOn() {
        QtPrintDialog dialog([] { return QString(); });
        Seen seen;
        AnswerPrintDialog(seen, 1, true);
        int copies = 0;
        QVERIFY(dialog.Run(nullptr, kPrintAllPages, copies));
        QVERIFY(seen.printToFile && seen.selection && seen.pageRange);
        // The current page choice is off under both sets of flags, unlike the other three, which
        // follow them.
        QVERIFY(!seen.currentPage);
        QCOMPARE(copies, 1);
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(PrintDialogTest)
#include "test_print_dialog.moc"
