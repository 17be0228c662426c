/*
 * Runs PrintLabel and Exit on a main window whose printing services are doubles, and checks what
 * the window shows and which copies are handed over. The doubles write their steps into a shared
 * log, and callbacks add a scene of the window while a dialog counts as open, so comparing the log
 * checks the order of steps as well as their content. Returned copy counts, recorded jobs and
 * recorded messages cover the rest. A test has to script the doubles before it calls PrintLabel or
 * Exit, because the dialogs come and go inside that call.
 */
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QtTest>
#include <algorithm>

#include "app/MainWindowCommands.h"
#include "app/WindowSet.h"
#include "platform/form/FormCanvas.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "support/MainWindowFixture.h"
#include "support/MessagesDouble.h"
#include "support/PrintingDoubles.h"
#include "support/ShownWindows.h"
#include "support/WindowChecks.h"

using namespace tabrino;
using tabrino::test::AllLinesShown;
using tabrino::test::Hourglass;
using namespace tabrino::test;

// Lets CopySent travel through QVariant, which the data tables need for addColumn and QFETCH. The
// macro has to stand at global scope, outside the namespace below.
Q_DECLARE_METATYPE(tabrino::CopySent)

namespace {

// Matched with startsWith, so only the opening words of the set-up prompt are fixed here. The
// reset text is compared whole, its two leading carriage returns included.
const QString kSetupStart = QStringLiteral("SET UP THE PRINTER AS FOLLOWS:");
const QString kResetText = QStringLiteral("\r\rRESET THE PRINTER TO THE NORMAL CONFIGURATION");

// Not the opposite of AllLinesShown: one visible field is enough for false here, so a window with
// only some lines hidden fails this check too. isVisibleTo asks about the field relative to the
// form, so the answer does not depend on the form itself being on screen.
bool AllLinesHidden(MainWindow& form) {
    for (int i = 0; i < kLineCount; ++i) {
        if (form.Line(i).Field().isVisibleTo(&form)) {
            return false;
        }
    }
    return true;
}

// What the window shows at a moment, written into the log.
QString Scene(MainWindow& form) {
    const DrawnElement& panel = form.Elements().messagePanel;
    // The two leading blanks belong to the text that the tests compare exactly. They also set
    // scenes apart from the steps the doubles log.
    QString scene = QStringLiteral("  panel ");
    if (!panel.IsVisible()) {
        scene += QStringLiteral("hidden");
    } else if (panel.Caption().startsWith(kSetupStart)) {
        scene += QStringLiteral("set-up");
    } else if (panel.Caption() == kResetText) {
        scene += QStringLiteral("reset");
    } else {
        scene += QStringLiteral("other");
    }
    // Hidden is tried first, then shown; what is left is a window caught halfway. No test expects
    // "lines mixed", so a hide or restore that misses a line shows up as a failed comparison.
    scene += AllLinesHidden(form)  ? QStringLiteral(", lines hidden")
             : AllLinesShown(form) ? QStringLiteral(", lines shown")
                                   : QStringLiteral(", lines mixed");
    scene += Hourglass(form) ? QStringLiteral(", hourglass") : QStringLiteral(", pointer");
    scene += form.PrinterSetForLabels() ? QStringLiteral(", set") : QStringLiteral(", not set");
    return scene;
}

// A main window with the doubles in place; each double writes the window's scene into the log
// while it is "open".
struct PrintFixture {
    // The callbacks at the end are set once the window exists. They call form() when they run, not
    // now, so each scene shows the window as it is in the middle of the step.
    PrintFixture()
        : imports(log, kLabelPrinterDevice),
          dialog(log),
          printers(log),
          window([this](TestServices& with) {
              with.With(imports).With(dialog).With(printers).With(messages);
          }) {
        imports.whileSetupDialogIsOpen = [this] { log << Scene(form()); };
        dialog.whileOpen = [this] { log << Scene(form()); };
    }

    // Valid only while the window lives: window.form turns null once the window is gone, so a test
    // that closes it must not come through here afterwards.
    MainWindow& form() { return *window.form; }

    // The order of these members matters. The log comes first because the doubles are constructed
    // with it, and the window comes last because its set-up uses all the doubles. Destruction runs
    // the other way, so the window goes while the doubles and the log still exist.
    Log log;
    RecordedMessages messages;
    ImportsDouble imports;
    ScriptedPrintDialog dialog;
    RecordingPrinters printers;
    MainWindowFixture window;
};

// Builds an expected line with every attribute spelled out, so that comparing whole pages also
// catches a wrong face, size, style or colour, not just wrong text.
PrintedLine Line(const QString& face, float size, bool bold, bool italic, bool underline,
                 QColor colour, const QString& text) {
    return {.text = text,
            .face = face,
            .size = size,
            .bold = bold,
            .italic = italic,
            .underline = underline,
            .colour = colour};
}

// What a line that no test has touched is expected to print: the window's starting font in black,
// with empty text unless some is given.
PrintedLine DefaultLine(const QString& text = QString()) {
    return Line(QStringLiteral("MS Sans Serif"), 8.25F, false, false, false, QColor(Qt::black),
                text);
}

// Looks for a line equal to the text, not one containing it, so blanks lost at either end make it
// fail.
bool HoldsText(const LabelPage& page, const QString& text) {
    return std::any_of(page.begin(), page.end(),
                       [&text](const PrintedLine& line) { return line.text == text; });
}

// The defaulted comparison takes in every field, so a new attribute added here is compared without
// further code.
struct LineState {
    QString text, face;
    float size;
    bool bold, italic, underline;
    QColor colour;
    bool operator==(const LineState&) const = default;
};

// Copies the values out of the lines instead of keeping references. A snapshot taken before a
// print therefore stays as it was and can be compared with one taken after it.
std::vector<LineState> Snapshot(MainWindow& form) {
    std::vector<LineState> lines;
    for (int i = 0; i < kLineCount; ++i) {
        const LabelLine& l = form.Line(i);
        lines.push_back({l.Text(), l.FontName(), l.FontSize(), l.Bold(), l.Italic(), l.Underline(),
                         l.TextColour()});
    }
    return lines;
}

}  // namespace

// What the log holds of a print up to its Print dialog, each double writing the scene.
QStringList StepsUpToThePrintDialog() {
    // Holds for the first print of a window that has a default printer. The change from "not set"
    // to "set" shows that the window is marked between the opening of the set-up dialog and that
    // of the Print dialog; a second print would already start with "set".
    return {
        QStringLiteral("find printer"),
        QStringLiteral("setup dialog Labels"),
        QStringLiteral("  panel set-up, lines hidden, hourglass, not set"),
        QStringLiteral("paper set up"),
        QStringLiteral("print dialog"),
        QStringLiteral("  panel hidden, lines hidden, hourglass, set"),
    };
}

// Qt Test runs each private slot as a test of its own. A slot whose name ends in _data only fills
// the table for its namesake, which then runs once per row.
class PrintLabelTest : public QObject {
    Q_OBJECT
private slots:
    void walksThroughSetUpDialogAndPrintInOrder() {
        PrintFixture f;
        f.form().Line(0).SetText(QStringLiteral("Backup 1"));
        QCOMPARE(PrintLabel(f.form()), 1);
        const QStringList expected = StepsUpToThePrintDialog() << QStringLiteral("send copy 1");
        // The whole log is compared, so an extra, missing or swapped step fails, not only a wrong
        // one.
        QCOMPARE(f.log, expected);
        QCOMPARE(f.dialog.lastOptions.flags, 1048588);
        // The dialog shows the printer that was found and the page as it prints.
        QCOMPARE(f.dialog.lastTarget.queue, QStringLiteral("Labels"));
        QCOMPARE(f.dialog.lastPage.size(), kLineCount);
        QCOMPARE(f.dialog.lastPage.at(0).text, QStringLiteral("Backup 1"));
        QVERIFY(f.messages.told.isEmpty());
        QVERIFY(f.dialog.lastOptions.cancelError);
        QCOMPARE(f.imports.SetupDialogs(), 1);
        QCOMPARE(Scene(f.form()), QStringLiteral("  panel hidden, lines shown, pointer, set"));
    }

    void printsEachLineInItsOwnFontEmptyLinesIncluded() {
        PrintFixture f;
        MainWindow& form = f.form();
        LabelLine& first = form.Line(0);
        first.SetText(QStringLiteral("Title"));
        first.SetFontName(QStringLiteral("DejaVu Serif"));
        first.SetFontSize(12);
        first.SetBold(true);
        first.SetTextColour(QColor(0, 0, 128));
        LabelLine& fourth = form.Line(3);
        fourth.SetFontSize(18);
        fourth.SetItalic(true);
        fourth.SetUnderline(true);
        form.Line(6).SetText(QStringLiteral("  two blanks first"));
        QCOMPARE(PrintLabel(form), 1);

        LabelPage expected;
        expected << Line(QStringLiteral("DejaVu Serif"), 12, true, false, false, QColor(0, 0, 128),
                         QStringLiteral("Title"));
        expected << DefaultLine() << DefaultLine();
        expected << Line(QStringLiteral("MS Sans Serif"), 18, false, true, true, QColor(Qt::black),
                         QString());
        expected << DefaultLine() << DefaultLine()
                 << DefaultLine(QStringLiteral("  two blanks first")) << DefaultLine();
        QCOMPARE(f.printers.jobs.size(), size_t(1));
        QCOMPARE(f.printers.jobs[0].page, expected);
    }

    // The print's set-up step comes after the printer is found: the copies are rendered for the
    // paper chosen there, and the Print dialog shows that paper.
    void theCopiesAreForThePaperTheSetUpChose() {
        PrintFixture f;
        const QPageSize chosen(QSizeF(4, 6), QPageSize::Inch);
        f.printers.setUpPaper = chosen;
        f.form().Line(0).SetText(QStringLiteral("set up"));
        QCOMPARE(PrintLabel(f.form()), 1);
        QCOMPARE(f.dialog.lastTarget.pageSize, chosen);
        QCOMPARE(f.printers.jobs.at(0).pageSize, chosen);
    }

    void eachCopyIsADocumentOfItsOwnWithOnePage() {
        PrintFixture f;
        f.form().Line(7).SetText(QStringLiteral("last line only"));
        f.dialog.copies = 3;
        QCOMPARE(PrintLabel(f.form()), 3);
        QCOMPARE(f.printers.jobs.size(), size_t(3));
        // One printer found and one rendering for the whole print.
        QCOMPARE(f.printers.opened, 1);
        QCOMPARE(f.printers.renders, 1);
        // Jobs are indexed from 0 and titles count from 1, so index 1 holds copy 2.
        QCOMPARE(f.printers.jobs[1].title, QStringLiteral("copy 2 of 3"));
        QVERIFY(f.messages.told.isEmpty());
        // Each copy is a job of its own carrying the one page of all eight lines.
        for (const auto& job : f.printers.jobs) {
            QCOMPARE(job.page.size(), kLineCount);
            QCOMPARE(job.page.constLast().text, QStringLiteral("last line only"));
        }
        QVERIFY(f.form().PrinterSetForLabels());
    }

    // The way back to the set-up from the Print dialog: the set-up prompt and the printer's
    // set-up dialog once more, the paper chosen there taken for the print by the same step as
    // the first time, the label rendered anew for it, and the copies printed on it.
    void settingUpAgainFromThePrintDialogPrintsOnThePaperChosenThen() {
        PrintFixture f;
        f.form().Line(0).SetText(QStringLiteral("again"));
        // The paper for the first set-up. The callback below swaps it for 3 by 3 inches before it
        // asks for the second, so a print that kept the first choice would show A4 in its job.
        f.printers.setUpPaper = QPageSize(QPageSize::A4);
        PrintTarget afterSetUp;
        // Replaces the callback the fixture installed, which is why it has to log the scene
        // itself. A failed QVERIFY in here leaves only this lambda; the test itself runs on.
        f.dialog.whileOpen = [&f, &afterSetUp] {
            f.log << Scene(f.form());
            QVERIFY(f.dialog.lastSetUp);
            f.printers.setUpPaper = QPageSize(QSizeF(3, 3), QPageSize::Inch);
            // Runs the set-up again from inside the open dialog and returns the new target, just
            // as a user's request from that dialog would.
            afterSetUp = f.dialog.lastSetUp();
            f.log << QStringLiteral("back in the print dialog") + Scene(f.form());
        };
        QCOMPARE(PrintLabel(f.form()), 1);
        // The second round has no "find printer" step, as the printer is already known, and its
        // set-up scene says "set" because the first round has marked the window.
        const QStringList expected =
            StepsUpToThePrintDialog() +
            QStringList{
                QStringLiteral("setup dialog Labels"),
                QStringLiteral("  panel set-up, lines hidden, hourglass, set"),
                QStringLiteral("paper set up"),
                QStringLiteral(
                    "back in the print dialog  panel hidden, lines hidden, hourglass, set"),
                QStringLiteral("send copy 1"),
            };
        QCOMPARE(f.log, expected);
        QVERIFY(afterSetUp.pageSize.isEquivalentTo(QPageSize(QSizeF(3, 3), QPageSize::Inch)));
        // One rendering for A4 and one for the paper chosen later. Only the second is sent, so
        // there is still a single job.
        QCOMPARE(f.printers.renders, 2);
        QCOMPARE(f.printers.jobs.size(), size_t(1));
        QVERIFY(f.printers.jobs[0].pageSize.isEquivalentTo(afterSetUp.pageSize));
        QCOMPARE(Scene(f.form()), QStringLiteral("  panel hidden, lines shown, pointer, set"));
    }

    void cancelledPrintDialogPrintsNothingAndGivesTheWindowBack() {
        PrintFixture f;
        f.form().Line(2).SetText(QStringLiteral("kept"));
        f.form().Line(2).SetBold(true);
        const auto before = Snapshot(f.form());
        f.dialog.confirm = false;
        QCOMPARE(PrintLabel(f.form()), 0);
        QVERIFY(f.printers.jobs.empty());
        QVERIFY(!f.log.contains(QStringLiteral("send copy 1")));
        // The window still counts as set after a cancel, because the set-up was done before the
        // Print dialog opened. The Exit below depends on this.
        QCOMPARE(Scene(f.form()), QStringLiteral("  panel hidden, lines shown, pointer, set"));
        QVERIFY(Snapshot(f.form()) == before);
        QVERIFY(f.messages.told.isEmpty());  // a cancel is not a fault

        // Exit after that still asks for the printer to be reset.
        f.log.clear();
        int ends = 0;
        // Exit does not end the program itself but calls the function it is given. Logging from
        // that function shows that the end comes after the reset dialog, and the counter shows
        // that it comes once.
        Exit(f.form(), [&] {
            f.log << QStringLiteral("end program");
            ++ends;
        });
        const QStringList expected = {
            QStringLiteral("setup dialog Labels"),
            QStringLiteral("  panel reset, lines hidden, pointer, set"),
            QStringLiteral("end program"),
        };
        QCOMPARE(f.log, expected);
        QCOMPARE(ends, 1);
        // One dialog from the print's set-up and one from the reset at Exit.
        QCOMPARE(f.imports.SetupDialogs(), 2);
        // The prompt stays up until the window is gone.
        QCOMPARE(Scene(f.form()), QStringLiteral("  panel reset, lines hidden, pointer, set"));
    }

    void nothingPrintableShowsTheNoticeOnly_data() {
        // A row may give fewer than eight texts; the other lines stay empty. Every character in
        // these rows has a code of 32 or less, for example 9 for the tab and 7, 27 and 31 for the
        // others, so none of them counts as something to print.
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("all empty") << QStringList();
        QTest::addRow("blanks only") << QStringList{QStringLiteral(" "), QStringLiteral("    ")};
        QTest::addRow("control characters only")
            << QStringList{QStringLiteral("\t"), QString(QChar(1)) + QChar(31) + QChar(27)};
        QTest::addRow("blanks and control characters")
            << QStringList{QStringLiteral(" \t "), QString(), QStringLiteral("\x7")};
    }
    void nothingPrintableShowsTheNoticeOnly() {
        QFETCH(QStringList, lines);
        PrintFixture f;
        for (int i = 0; i < lines.size(); ++i) {
            // Puts the text straight into the edit field, so the check has to work on what the
            // field holds.
            f.form().Line(i).Field().setText(lines.at(i));
        }
        QCOMPARE(PrintLabel(f.form()), 0);
        QVERIFY(f.form().Elements().emptyLabelNotice.IsVisible());
        // The notice takes the place of the Print button, so exactly one of the two is to be seen.
        QVERIFY(!f.form().Elements().cmdPrint.isVisible());
        QCOMPARE(f.window.bell.beeps, 1);
        QVERIFY(f.log.isEmpty());  // no set-up dialog, no Print dialog, no job
        // "Not set" shows that the check for an empty label comes before any set-up; a later Exit
        // therefore has nothing to reset.
        QCOMPARE(Scene(f.form()), QStringLiteral("  panel hidden, lines shown, pointer, not set"));

        // From the menu, while the notice is still up: the check runs again, with another beep.
        QCOMPARE(PrintLabel(f.form()), 0);
        QCOMPARE(f.window.bell.beeps, 2);
        QVERIFY(f.log.isEmpty());
    }

    void anyCharacterAboveTheBlankPrints_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("text");
        QTest::addRow("a letter") << 0 << QStringLiteral("a");
        QTest::addRow("a special character above 127") << 3 << QStringLiteral("\u00e9");
        QTest::addRow("a symbol from the character map") << 5 << QStringLiteral("  \u2605  ");
        QTest::addRow("only line 8") << 7 << QStringLiteral("!");
    }
    void anyCharacterAboveTheBlankPrints() {
        QFETCH(int, line);
        QFETCH(QString, text);
        PrintFixture f;
        f.form().Line(line).SetText(text);
        QCOMPARE(PrintLabel(f.form()), 1);
        QVERIFY(!f.form().Elements().emptyLabelNotice.IsVisible());
        QCOMPARE(f.window.bell.beeps, 0);
        QVERIFY(HoldsText(f.printers.jobs[0].page, text));
    }

    void runningItTwiceShowsTheSetUpBothTimes() {
        PrintFixture f;
        f.form().Line(0).SetText(QStringLiteral("x"));
        PrintLabel(f.form());
        PrintLabel(f.form());
        QCOMPARE(f.imports.SetupDialogs(), 2);
        // The flag outlives the first print. One set-up scene says "not set" and the other "set",
        // so each text is expected once, not twice.
        QCOMPARE(f.log.count(QStringLiteral("  panel set-up, lines hidden, hourglass, not set")),
                 1);
        QCOMPARE(f.log.count(QStringLiteral("  panel set-up, lines hidden, hourglass, set")), 1);
        QCOMPARE(f.printers.jobs.size(), size_t(2));
    }

    void withoutADefaultPrinterThePanelComesAndGoesBeforeThePrintDialog() {
        PrintFixture f;
        // An empty device stands for having no default printer. The set-up dialog is then skipped,
        // but the paper step and the Print dialog still run, and the window is marked as set all
        // the same.
        f.imports.device.clear();
        f.form().Line(0).SetText(QStringLiteral("x"));
        QCOMPARE(PrintLabel(f.form()), 1);
        QCOMPARE(f.imports.SetupDialogs(), 0);
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        QCOMPARE(f.log.mid(0, 3),
                 (QStringList{QStringLiteral("find printer"), QStringLiteral("paper set up"),
                              QStringLiteral("print dialog")}));
        QVERIFY(f.form().PrinterSetForLabels());
    }

    void failuresWhilePrintingAreToldWithTheLabelIntact_data() {
        QTest::addColumn<bool>("renderFails");
        QTest::addColumn<int>("failingCopy");  // 0-based; -1: none
        QTest::addColumn<CopySent>("answer");
        QTest::addColumn<int>("accepted");
        // Counts every copy given to the printer, the failing one included, while "accepted"
        // counts only those before it. With failingCopy 1, copy 1 is accepted and copy 2 fails,
        // giving 1 accepted and 2 handed over. A failed rendering gives 0 for both.
        QTest::addColumn<int>("handedOver");
        QTest::addRow("the label cannot be rendered")
            << true << -1 << CopySent::NotPrinted << 0 << 0;
        QTest::addRow("first copy not printed") << false << 0 << CopySent::NotPrinted << 0 << 1;
        QTest::addRow("second copy not printed") << false << 1 << CopySent::NotPrinted << 1 << 2;
        QTest::addRow("third copy not printed") << false << 2 << CopySent::NotPrinted << 2 << 3;
        QTest::addRow("second copy may have printed")
            << false << 1 << CopySent::MayHavePrinted << 1 << 2;
    }
    void failuresWhilePrintingAreToldWithTheLabelIntact() {
        QFETCH(bool, renderFails);
        QFETCH(int, failingCopy);
        QFETCH(CopySent, answer);
        QFETCH(int, accepted);
        QFETCH(int, handedOver);
        PrintFixture f;
        f.dialog.copies = 3;
        f.printers.failRender = renderFails;
        // With -1 no answer is scripted, so the rendering is the only thing that can fail in that
        // row.
        if (failingCopy >= 0) {
            f.printers.answers.insert(failingCopy, answer);
        }
        // Every line gets its own text and two lines get their own style, so a line lost, swapped
        // or reset during the failed print shows up in the snapshot comparison.
        for (int i = 0; i < kLineCount; ++i) {
            f.form().Line(i).SetText(QStringLiteral("line %1").arg(i + 1));
        }
        f.form().Line(1).SetUnderline(true);
        f.form().Line(4).SetFontSize(12);
        const auto before = Snapshot(f.form());

        QCOMPARE(PrintLabel(f.form()), accepted);
        QCOMPARE(f.printers.PrintedJobs(), accepted);
        QCOMPARE(static_cast<int>(f.printers.jobs.size()), handedOver);
        // No copy is handed over after the one that failed.
        QCOMPARE(f.log.filter(QStringLiteral("send copy")).size(), handedOver);
        QCOMPARE(Scene(f.form()), QStringLiteral("  panel hidden, lines shown, pointer, set"));
        QVERIFY(Snapshot(f.form()) == before);
        QVERIFY(f.form().isVisible());
        // One message: how many of the three reached which printer, and why the rest did not.
        QCOMPARE(f.messages.told.size(), 1);
        const QString text = f.messages.told.at(0).text;
        QVERIFY2(text.contains(QStringLiteral("Labels")), qPrintable(text));
        QVERIFY2(text.contains(f.printers.failure), qPrintable(text));
        if (accepted > 0) {
            QVERIFY2(text.contains(QStringLiteral("%1 of the 3").arg(accepted)), qPrintable(text));
        } else {
            QVERIFY2(text.contains(QStringLiteral("None of the 3")), qPrintable(text));
        }
        // A copy that may have printed is named, never counted either way.
        QCOMPARE(text.contains(QStringLiteral("copy %1 may have printed").arg(handedOver)),
                 answer == CopySent::MayHavePrinted);
    }

    // The copies start leaving while the Print dialog is still up, the first always; a print
    // that takes longer than a moment sees the dialog go before its last copy. Any message of
    // what fell short comes once the dialog is down. A cancel sends nothing.
    void theFirstCopiesLeaveBeforeThePrintDialogIsDown_data() {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("failingCopy");  // 0-based; -1: none
        QTest::addColumn<int>("msPerCopy");
        QTest::addColumn<int>("printed");
        QTest::addRow("all three print") << true << 3 << -1 << 0 << 3;
        QTest::addRow("first copy not printed") << true << 3 << 0 << 0 << 0;
        QTest::addRow("second copy not printed") << true << 3 << 1 << 0 << 1;
        // Six copies of 30 ms each take about 180 ms in all, long enough for the dialog to go
        // before the last one.
        QTest::addRow("slow copies") << true << 6 << -1 << 30 << 6;
        QTest::addRow("cancelled") << false << 3 << -1 << 0 << 0;
    }
    void theFirstCopiesLeaveBeforeThePrintDialogIsDown() {
        QFETCH(bool, confirm);
        QFETCH(int, copies);
        QFETCH(int, failingCopy);
        QFETCH(int, msPerCopy);
        QFETCH(int, printed);
        PrintFixture f;
        f.dialog.copies = copies;
        f.dialog.confirm = confirm;
        if (failingCopy >= 0) {
            f.printers.answers.insert(failingCopy, CopySent::NotPrinted);
        }
        if (msPerCopy > 0) {
            // A scheduler that takes its time over each copy.
            f.printers.beforeCopy = [msPerCopy](int /*copy*/) { QThread::msleep(msPerCopy); };
        }
        f.form().Line(0).SetText(QStringLiteral("x"));
        // Starts at -1 so that a take-down callback that never runs fails both checks below: the
        // one for at least 1 copy and the one for exactly 0.
        int sentAtTakeDown = -1;
        QString sceneAtTakeDown;
        f.dialog.onTakeDown = [&] {
            sentAtTakeDown = static_cast<int>(f.printers.jobs.size());
            sceneAtTakeDown = Scene(f.form());
        };
        bool dialogUpWhenTold = false;
        // Once true it stays true, so a single message told while the dialog is open is enough to
        // fail, whatever follows it.
        f.messages.onTell = [&] { dialogUpWhenTold = dialogUpWhenTold || f.dialog.open; };

        QCOMPARE(PrintLabel(f.form()), printed);
        // A failing copy is itself handed over and ends the print, so index 1 gives 2. Without a
        // failure all copies go, or none after a cancel.
        const int handedOver = failingCopy >= 0 ? failingCopy + 1 : confirm ? copies : 0;
        QCOMPARE(static_cast<int>(f.printers.jobs.size()), handedOver);
        if (confirm) {
            QVERIFY2(sentAtTakeDown >= 1, qPrintable(QString::number(sentAtTakeDown)));
            // The copies that went while the dialog was up went under the hourglass.
            QCOMPARE(sceneAtTakeDown,
                     QStringLiteral("  panel hidden, lines hidden, hourglass, set"));
        } else {
            QCOMPARE(sentAtTakeDown, 0);
        }
        if (msPerCopy > 0) {
            // At least one copy must still be unsent when the dialog goes. Sending them all first
            // would keep the user waiting in front of it.
            QVERIFY2(sentAtTakeDown < copies, qPrintable(QString::number(sentAtTakeDown)));
        }
        QCOMPARE(f.messages.told.size(), failingCopy >= 0 ? 1 : 0);
        QVERIFY(!dialogUpWhenTold);
        QCOMPARE(Scene(f.form()), QStringLiteral("  panel hidden, lines shown, pointer, set"));
    }

    void withoutPrintersNothingIsPrinted() {
        Log log;
        ScriptedPrintDialog dialog(log);
        // Only the dialog is replaced, so the printers are the fixture's own quiet ones, which
        // count the attempts made on them.
        MainWindowFixture window([&dialog](TestServices& with) { with.With(dialog); });
        window.form->Line(0).SetText(QStringLiteral("x"));
        QCOMPARE(PrintLabel(*window.form), 0);
        // The Print dialog still opens once when there is no printer, and the window is still
        // marked as set. Only the count of copies says that nothing was printed.
        QCOMPARE(dialog.runs, 1);
        QCOMPARE(window.quiet.printers.attempts, 1);
        QVERIFY(window.form->PrinterSetForLabels());
        QVERIFY(AllLinesShown(*window.form));
    }

    void exitBeforeAnySetUpEndsAtOnce() {
        PrintFixture f;
        // Configure Printer alone and an empty label's notice do not count as a set-up.
        PrintLabel(f.form());
        int ends = 0;
        Exit(f.form(), [&] { ++ends; });
        QCOMPARE(ends, 1);
        QCOMPARE(f.imports.SetupDialogs(), 0);
        QVERIFY(!f.form().Elements().messagePanel.IsVisible());
        QVERIFY(AllLinesShown(f.form()));
    }

    // The printer went between Print Label and Exit: nothing is left to reset, so Exit ends
    // as it does before any set-up, without a word about a printer.
    void exitAfterASetUpWithoutAPrinterSaysNothingOfOne() {
        PrintFixture f;
        f.form().Line(0).SetText(QStringLiteral("x"));
        PrintLabel(f.form());
        // Taken away only after the print, so the window is marked as set but no printer can be
        // found. Clearing the log leaves just what Exit does.
        f.imports.device.clear();
        f.log.clear();
        int ends = 0;
        Exit(f.form(), [&] {
            f.log << Scene(f.form());
            ++ends;
        });
        QCOMPARE(ends, 1);
        // Still the one dialog from the print: Exit has opened none.
        QCOMPARE(f.imports.SetupDialogs(), 1);
        QVERIFY(f.messages.told.isEmpty());
        const QStringList expected{QStringLiteral("  panel hidden, lines shown, pointer, set")};
        QCOMPARE(f.log, expected);
    }

    void buttonMenuAndShortcutRunPrintLabel() {
        PrintFixture f;
        f.window.ConnectCommands();
        f.form().Line(0).SetText(QStringLiteral("x"));
        // Cancelling keeps each run short; the number of dialog runs is enough to tell that a
        // route reached PrintLabel.
        f.dialog.confirm = false;
        QTest::mouseClick(&f.form().Elements().cmdPrint, Qt::LeftButton);
        QCOMPARE(f.dialog.runs, 1);
        f.form().Elements().mnuPrint.trigger();
        QCOMPARE(f.dialog.runs, 2);
        QLineEdit& field = f.form().Line(0).Field();
        field.setFocus(Qt::MouseFocusReason);
        // Focus arrives through events, so this waits for it. A key sent earlier might not meet
        // the field as the focused one.
        QTRY_VERIFY(field.hasFocus());
        QTest::keyClick(&field, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(f.dialog.runs, 3);
        // The shortcut must not leave a character in the field that had the focus.
        QCOMPARE(field.text(), QStringLiteral("x"));
    }

    void noticeFromTheButtonKeepsTheSelectedLine() {
        PrintFixture f;
        f.window.ConnectCommands();
        MainWindow& form = f.form();
        form.Line(5).SetFontSize(12);
        form.Line(5).SetBold(true);
        QLineEdit& field = form.Line(5).Field();
        field.setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field.hasFocus());
        const QString description = form.Elements().fontDescription.Caption();
        // The click takes the focus to the button, which then gives way to the notice.
        QTest::mouseClick(&form.Elements().cmdPrint, Qt::LeftButton);
        QVERIFY(form.Elements().emptyLabelNotice.IsVisible());
        QCOMPARE(form.CurrentLine(), 5);
        // The click goes to the canvas at the middle of the notice, because the notice is drawn
        // there and is not a widget that could take the click itself.
        QTest::mouseClick(&form.Canvas(), Qt::LeftButton, {},
                          form.Elements().emptyLabelNotice.PixelRect().center());
        QVERIFY(!form.Elements().emptyLabelNotice.IsVisible());
        QCOMPARE(form.CurrentLine(), 5);
        QCOMPARE(form.Elements().fontDescription.Caption(), description);
    }

    void exitShortcutEndsTheProgramAfterTheResetPrompt() {
        // The main window as the program's window set opens it, commands connected.
        Log log;
        // Built by hand instead of with PrintFixture, because here the window set has to create
        // the window and connect its commands.
        ImportsDouble imports(log, kLabelPrinterDevice);
        ScriptedPrintDialog dialog(log);
        RecordingPrinters printers(log);
        TestServices outside;
        outside.With(imports).With(dialog).With(printers);
        WindowSet windows(outside.Services());
        windows.ShowMainWindow();
        // A QPointer turns null when the window is deleted, which is how the end of the test sees
        // that it has gone.
        QPointer<MainWindow> form = test::ShownWindow<MainWindow>();
        QVERIFY(form);
        imports.whileSetupDialogIsOpen = [&] { log << Scene(*form); };
        form->Line(0).SetText(QStringLiteral("x"));
        PrintLabel(*form);
        QLineEdit& field = form->Line(0).Field();
        // A field only has the focus while its window is the active one, so the window is
        // activated before the field is asked to take it.
        QApplication::setActiveWindow(form);
        field.setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field.hasFocus());
        QTest::keyClick(&field, Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(imports.SetupDialogs(), 2);
        QCOMPARE(log.last(), QStringLiteral("  panel reset, lines hidden, pointer, set"));
        // The program ends: its window closes and goes.
        QTRY_VERIFY(form.isNull());
    }

    void closingByTheFrameRunsNoExit() {
        PrintFixture f;
        f.window.ConnectCommands();
        f.form().Line(0).SetText(QStringLiteral("x"));
        PrintLabel(f.form());
        f.form().close();
        // Waits until the window is really gone. The single set-up dialog is the print's own, so
        // closing by the frame has asked for no reset, although the window was marked as set.
        QTRY_VERIFY(f.window.form.isNull());
        QCOMPARE(f.imports.SetupDialogs(), 1);
    }
};

// Supplies main() with an application object. The moc file has to be included after the class,
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PrintLabelTest)
#include "test_PrintLabel.moc"
