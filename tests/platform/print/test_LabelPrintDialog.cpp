/*
 * Drives the label print dialog from the keyboard and checks what it shows, what it gives back and
 * when it starts the print. Run blocks in a modal loop, so a test that calls it first arms a
 * callback with test::WhenModalOpens; the callback looks at the open dialog and closes it while
 * Run is still on the stack, and the checks follow once Run has returned. What the callback sees
 * goes into a Seen or into locals held by reference, which must outlive Run. The tests of the
 * paper warning and the preview skip Run: they build LabelPrintDialog directly or call
 * RenderLabelPicture and look at the pixels.
 */
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <functional>

#include "platform/CommonDialogs.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/LabelRenderer.h"
#include "support/ModalDialog.h"
#include "support/PrintDialogView.h"
#include "support/PrintTargets.h"
#include "support/TestServices.h"

using namespace tabrino;

// Lets an Answer be a column of a test data table, which stores its values by metatype. The macro
// specialises a Qt template, so it stands at global scope, outside the unnamed namespace, and
// takes the type's qualified name.
Q_DECLARE_METATYPE(tabrino::Answer)

namespace {

// With these flags the choices for a selection and for page numbers come up disabled, as the first
// test checks; flagsLeftOutLeaveTheChoicesOn passes kPrintAllPages alone as the opposite case.
constexpr int kPrintLabelFlags =
    kPrintAllPages | kPrintHidePrintToFile | kPrintNoPageNums | kPrintNoSelection;

// Sets the fields by name, so the order in which PrintedLine declares them does not matter here.
PrintedLine Text(const QString& text, const QString& face, float size) {
    PrintedLine line;
    line.text = text;
    line.face = face;
    line.size = size;
    return line;
}

// Two lines that differ in words, face and size. The picture tests rely on this page leaving ink,
// in contrast to the empty page used to look at the margins alone. It is built anew on each call,
// so no test can change another's label.
LabelPage Page() {
    return {Text(QStringLiteral("DISK 1"), QStringLiteral("DejaVu Sans"), 14),
            Text(QStringLiteral("Backup"), QStringLiteral("DejaVu Serif"), 10)};
}

// What the test saw of the dialog while it was open.
struct Seen {
    // Stays false if the callback never ran, which tells a dialog that did not open from one that
    // opened with nothing to show.
    bool found = false;
    QString printerName, location, noPrinter, paper, orientation;
    // The two enabled flags start true because the first test expects them false: it can pass only
    // if the callback really read the radio buttons.
    bool allChecked = false, selectionEnabled = true, pagesEnabled = true;
    bool copiesFocused = false, copiesSelected = false, printEnabled = false, printDefault = false;
    int copiesAtOpening = 0;
    QImage preview;
};

// Gives an empty string both for a label that is not there and for one without text. A test that
// needs the label to exist has to look it up itself, as aPaperThatIsNotTheLabelsIsTold does.
QString TextOf(QDialog& dialog, const char* name) {
    auto* label = dialog.findChild<QLabel*>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QString();
}

// Once the Print dialog is up: looks at it, then types `keys` into whatever has the focus and
// presses `finish` (with `modifiers`) there, as a user at the keyboard would.
void WhenPrintDialogIsUp(Seen& seen, const QString& keys, Qt::Key finish,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // The callback runs later, inside Run, when this function has already returned. The keys and
    // modifiers are therefore captured by value; only `seen`, which belongs to the calling test,
    // is held by reference.
    test::WhenModalOpens<LabelPrintDialog>({}, [&seen, keys, finish,
                                                modifiers](LabelPrintDialog& up) {
        auto* dialog = &up;
        // The deferred focus step of the opening runs first.
        QCoreApplication::processEvents();
        seen.found = true;
        seen.printerName = TextOf(*dialog, "printerName");
        seen.location = TextOf(*dialog, "printerLocation");
        seen.noPrinter = TextOf(*dialog, "noPrinter");
        seen.paper = TextOf(*dialog, "paperSize");
        seen.orientation = TextOf(*dialog, "orientation");
        // The object names used in these lookups are a contract with the dialog: each result is
        // used at once, so renaming a widget there means renaming it here.
        seen.allChecked = dialog->findChild<QRadioButton*>(QStringLiteral("rangeAll"))->isChecked();
        seen.selectionEnabled =
            dialog->findChild<QRadioButton*>(QStringLiteral("rangeSelection"))->isEnabled();
        seen.pagesEnabled =
            dialog->findChild<QRadioButton*>(QStringLiteral("rangePages"))->isEnabled();
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        seen.copiesFocused = copies->isVisible() && copies->hasFocus();
        // The whole value must be selected for typing to replace it: with 1 selected, typing 3
        // gives 3, while an unselected 1 would give 13 or 31.
        seen.copiesSelected = copies->findChild<QLineEdit*>()->selectedText() == copies->text();
        seen.copiesAtOpening = copies->value();
        auto* print = dialog->findChild<QPushButton*>(QStringLiteral("print"));
        seen.printEnabled = print->isEnabled();
        seen.printDefault = print->isDefault();
        seen.preview = test::ShownPreview(*dialog);
        // The keys go to whatever has the focus, not to the copies field by name, so a dialog that
        // opens with the focus elsewhere does not get its number by accident. Qt reports no focus
        // widget when none of the application's windows is active; the dialog itself then takes
        // the keys.
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            focus = dialog;
        }
        QTest::keyClicks(focus, keys);
        // The print the key starts may take the dialog with its owner.
        const QPointer<LabelPrintDialog> open(dialog);
        // The focus is asked for again because the typed keys may have moved it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, finish,
                        modifiers);
        // A dialog that did not close on the key is closed here, so the test goes on.
        if (!open.isNull() && dialog->isVisible()) {
            // The null test in the condition has to come first: `dialog` dangles once the owner
            // has taken it down. Rejecting ends the modal loop, so a key that printed nothing
            // makes Run return false instead of leaving the test waiting.
            dialog->reject();
        }
    });
}

}  // namespace

// Qt Test runs each slot as a test of its own, and a slot ending in _data fills the rows for the
// slot of the same name without that ending. The class has no fields, so the slots pass nothing to
// each other and can be run singly.
class PrintDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The plain path: 3 is typed over the selected 1, Return is pressed, and Run returns true with
    // 3 in `copies`. That variable starts at 0, so the 3 can only have come from Run.
    void typingANumberAndEnterPrintsThatMany() {
        LabelPrintDialogs dialog;
        Seen seen;
        WhenPrintDialogIsUp(seen, QStringLiteral("3"), Qt::Key_Return);
        int copies = 0;
        QVERIFY(dialog.Run(nullptr, {.flags = kPrintLabelFlags}, test::LabelPrinterTarget(), Page(),
                           copies, {}));
        QVERIFY(seen.found);
        QCOMPARE(copies, 3);
        QCOMPARE(seen.copiesAtOpening, 1);
        QVERIFY(seen.copiesFocused);
        QVERIFY(seen.copiesSelected);
        QVERIFY(seen.printEnabled && seen.printDefault);
        // It names the printer that will print, and nothing asks for another.
        QCOMPARE(seen.printerName, QStringLiteral("Labels"));
        // The location, like the name and paper checked beside it, comes from
        // test::LabelPrinterTarget, so a change to that target has to be followed here.
        QCOMPARE(seen.location, QStringLiteral("usb://Epson/FX-80"));
        QCOMPARE(seen.paper, QStringLiteral("User Defined Size, 3.00 x 3.00 in"));
        QCOMPARE(seen.orientation, QStringLiteral("Portrait"));
        QVERIFY(seen.noPrinter.isEmpty());
        QVERIFY(seen.allChecked);
        QVERIFY(!seen.selectionEnabled);
        QVERIFY(!seen.pagesEnabled);
    }

    // Enter in the copies prints the number the field shows once it is pressed: the one typed
    // when the field takes it, the one it puts back when it cannot; with Ctrl it prints nothing.
    void enterInTheCopiesPrintsTheNumberShown_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Qt::Key>("finish");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("printed");  // 0: not printed
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("3, Return") << QStringLiteral("3") << Qt::Key_Return << none << 3;
        // A keypad's Enter is a different key code from Return and carries KeypadModifier, so code
        // that accepts only Return, or only a key without modifiers, would fail this row.
        QTest::newRow("12, keypad Enter") << QStringLiteral("12") << Qt::Key_Enter
                                          << Qt::KeyboardModifiers(Qt::KeypadModifier) << 12;
        // The 0 replaces the selected 1 but lies below the field's minimum; Return makes the field
        // put back 1, and that is what prints.
        QTest::newRow("0, below the fewest") << QStringLiteral("0") << Qt::Key_Return << none << 1;
        // Qt Test sends "\b" as Backspace, which deletes the selected value and leaves the field
        // empty when Return arrives.
        QTest::newRow("the field emptied") << QStringLiteral("\b") << Qt::Key_Return << none << 1;
        // Nothing prints, so WhenPrintDialogIsUp closes the dialog if it is still up; Run returns
        // false and `started` stays 0.
        QTest::newRow("7, Ctrl+Return") << QStringLiteral("7") << Qt::Key_Return
                                        << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
    }
    void enterInTheCopiesPrintsTheNumberShown() {
        QFETCH(QString, typed);
        QFETCH(Qt::Key, finish);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, printed);
        LabelPrintDialogs dialog;
        Seen seen;
        WhenPrintDialogIsUp(seen, typed, finish, modifiers);
        int started = 0;
        int copies = 0;
        // The count reaches the caller by two ways, the `start` callback and the `copies`
        // argument. Both are checked, so the number sent to the printer cannot differ from the one
        // reported.
        QCOMPARE(dialog.Run(nullptr, {.flags = kPrintLabelFlags}, test::LabelPrinterTarget(),
                            Page(), copies, {.start = [&started](int n) { started = n; }}),
                 printed > 0);
        QVERIFY(seen.found && seen.copiesFocused);
        QCOMPARE(started, printed);
        if (printed > 0) {
            QCOMPARE(copies, printed);
        }
    }

    // The same LabelPrintDialogs object and the same `copies`, still holding 12, serve both
    // openings. The second must show 1 all the same: neither the object nor the value passed in
    // may carry the last count over. Return without typing then prints that 1.
    void eachOpeningStartsAtOneCopy() {
        LabelPrintDialogs dialog;
        int copies = 0;
        Seen first;
        WhenPrintDialogIsUp(first, QStringLiteral("12"), Qt::Key_Enter);
        QVERIFY(dialog.Run(nullptr, {.flags = kPrintLabelFlags}, test::LabelPrinterTarget(), Page(),
                           copies, {}));
        QCOMPARE(copies, 12);
        Seen second;
        WhenPrintDialogIsUp(second, QString(), Qt::Key_Return);
        QVERIFY(dialog.Run(nullptr, {.flags = kPrintLabelFlags}, test::LabelPrinterTarget(), Page(),
                           copies, {}));
        QCOMPARE(second.copiesAtOpening, 1);
        QCOMPARE(copies, 1);
    }

    // A device URI of 30,000 characters: the dialog stays narrow enough for its buttons to be
    // on the screen; the location is cut short, and whole in the tool tip.
    void aLongLocationIsCutShortToTheDialogsWidth() {
        PrintTarget target = test::LabelPrinterTarget();
        // One unbroken run of digits, 30,025 characters with its prefix, which offers no space to
        // wrap at.
        target.location = QStringLiteral("usb://Epson/FX-80?serial=") + QString(30000, u'7');
        int width = 0;
        QString shown;
        QString tip;
        test::WhenModalOpens<LabelPrintDialog>({}, [&](LabelPrintDialog& up) {
            // Read while the dialog is open, since the test has no hold on it once Run returns.
            width = up.sizeHint().width();
            auto* location = up.findChild<QLabel*>(QStringLiteral("printerLocation"));
            shown = location->text();
            tip = location->toolTip();
            up.reject();
        });
        LabelPrintDialogs dialog;
        int copies = 0;
        QVERIFY(!dialog.Run(nullptr, {.flags = kPrintLabelFlags}, target, Page(), copies, {}));
        // The lower bound also fails the test if the callback never ran, as `width` would still be
        // 0.
        QVERIFY2(width > 0 && width <= 800, qPrintable(QString::number(width)));
        QVERIFY(shown.startsWith(QLatin1String("usb://Epson")));
        QVERIFY(shown.size() < 200);
        QCOMPARE(tip, target.location);
    }

    // Once Print is chosen, the print begins while the dialog is still on the screen, and the
    // dialog answers no more keys: a late Escape cancels nothing and a second Return starts
    // nothing again. It is down once Run returns. A cancel starts nothing.
    void thePrintBeginsWhileTheDialogIsStillUp_data() {
        QTest::addColumn<Qt::Key>("finish");
        QTest::addColumn<bool>("printing");
        QTest::newRow("Return") << Qt::Key_Return << true;
        QTest::newRow("Escape") << Qt::Key_Escape << false;
    }
    void thePrintBeginsWhileTheDialogIsStillUp() {
        QFETCH(Qt::Key, finish);
        QFETCH(bool, printing);
        LabelPrintDialogs dialog;
        Seen seen;
        WhenPrintDialogIsUp(seen, QStringLiteral("4"), finish);
        int starts = 0;
        int startedWith = 0;
        bool upWhileStarting = false;
        bool upAfterLateKeys = false;
        QPointer<QWidget> shown;
        // Called from within Run, after Print is chosen and before Run returns. It sends the late
        // keys from inside the print itself, the moment at which an impatient user would press
        // them.
        const PrintStart start = [&](int copies) {
            ++starts;
            startedWith = copies;
            // Run does not hand out its dialog, so it is found as the active modal widget; the
            // cast gives null if something else is on top, and the checks after Run then fail.
            auto* up = qobject_cast<LabelPrintDialog*>(QApplication::activeModalWidget());
            shown = up;
            upWhileStarting = up != nullptr && up->isVisible();
            if (up != nullptr) {
                QTest::keyClick(up, Qt::Key_Escape);
                QTest::keyClick(up, Qt::Key_Return);
                upAfterLateKeys = up->isVisible();
            }
        };
        int copies = 0;
        QCOMPARE(dialog.Run(nullptr, {.flags = kPrintLabelFlags}, test::LabelPrinterTarget(),
                            Page(), copies, {.start = start}),
                 printing);
        QVERIFY(seen.found);
        // One start, although `start` itself sent a second Return: a dialog still answering keys
        // would have called it again.
        QCOMPARE(starts, printing ? 1 : 0);
        if (printing) {
            QCOMPARE(startedWith, 4);
            QCOMPARE(copies, 4);
            QVERIFY(upWhileStarting);
            QVERIFY(upAfterLateKeys);
            // The dialog object is still expected to exist just after Run, only hidden; the null
            // test keeps the visibility check from going through an empty pointer.
            QVERIFY(!shown.isNull() && !shown->isVisible());
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A dialog whose owner goes while it is open goes with it, as a cancel.
    void goingWithItsOwnerCountsAsACancel() {
        // Allocated on the heap because the callback deletes it; the test must not touch it after
        // Run. The deletion destroys the dialog while its own modal loop is running, so Run has to
        // notice that and must not read the dialog afterwards.
        auto* owner = new QWidget;
        owner->show();
        test::WhenModalOpens<LabelPrintDialog>({},
                                               [owner](LabelPrintDialog& /*up*/) { delete owner; });
        LabelPrintDialogs dialog;
        int starts = 0;
        int copies = 0;
        QVERIFY(!dialog.Run(owner, {.flags = kPrintLabelFlags}, test::LabelPrinterTarget(), Page(),
                            copies, {.start = [&starts](int /*copies*/) { ++starts; }}));
        QCOMPARE(starts, 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // An owner that goes while the first copies leave takes the dialog with it; the print
    // still counts, with the copies chosen.
    void anOwnerGoingWhileTheCopiesLeaveCancelsNothing() {
        // Here the owner is deleted later than in the test before, from inside `start`, when the
        // choice has already been made. Run must therefore have its result and the count 2 apart
        // from the dialog, which is gone before it returns. This is also the case for which
        // WhenPrintDialogIsUp keeps a QPointer.
        auto* owner = new QWidget;
        owner->show();
        Seen seen;
        WhenPrintDialogIsUp(seen, QStringLiteral("2"), Qt::Key_Return);
        LabelPrintDialogs dialog;
        int started = 0;
        int copies = 0;
        QVERIFY(dialog.Run(owner, {.flags = kPrintLabelFlags}, test::LabelPrinterTarget(), Page(),
                           copies, {.start = [&started, owner](int n) {
                               started = n;
                               delete owner;
                           }}));
        QCOMPARE(started, 2);
        QCOMPARE(copies, 2);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // Goes through CommonDialogs rather than Run directly: with cancelError set, Escape makes
    // ShowPrinter return false, and the count typed before it is dropped.
    void cancelIsReportedAsAFailure() {
        LabelPrintDialogs dialog;
        // Needed only to construct CommonDialogs; no font dialog is asked for here.
        test::ScriptedFontDialog fonts;
        CommonDialogs cmDialog(fonts, dialog);
        // Neither the 1 the dialog opens with nor the 2 typed into it, so a cancel that wrote
        // either of them back would show.
        cmDialog.copies = 7;
        Seen seen;
        WhenPrintDialogIsUp(seen, QStringLiteral("2"), Qt::Key_Escape);
        QVERIFY(!cmDialog.ShowPrinter(nullptr, {.flags = kPrintLabelFlags, .cancelError = true},
                                      test::LabelPrinterTarget(), Page()));
        QVERIFY(seen.found);
        QCOMPARE(cmDialog.copies, 7);
    }

    // Without the flags that rule them out, the selection and page choices are enabled. Return
    // alone, with nothing typed, prints the single copy the field opens with.
    void flagsLeftOutLeaveTheChoicesOn() {
        LabelPrintDialogs dialog;
        Seen seen;
        WhenPrintDialogIsUp(seen, QString(), Qt::Key_Return);
        int copies = 0;
        QVERIFY(dialog.Run(nullptr, {.flags = kPrintAllPages}, test::LabelPrinterTarget(), Page(),
                           copies, {}));
        QVERIFY(seen.selectionEnabled && seen.pagesEnabled);
        QCOMPARE(copies, 1);
    }

    // Both rows mean there is no printer to use, but the user must be told different things.
    // `says` is only a part of the message, so the rest of its wording can change freely.
    void withoutAPrinterItSaysWhyAndCannotPrint_data() {
        QTest::addColumn<Answer>("found");
        QTest::addColumn<QString>("says");
        QTest::newRow("no default printer")
            << Answer::NotThere << QStringLiteral("lpoptions -d NAME");
        QTest::newRow("the scheduler does not answer")
            << Answer::NoAnswer << QStringLiteral("did not answer");
    }
    void withoutAPrinterItSaysWhyAndCannotPrint() {
        QFETCH(Answer, found);
        QFETCH(QString, says);
        // Only `found` is set; name, paper and location stay at their defaults, as there is no
        // printer to describe.
        PrintTarget target;
        target.found = found;
        LabelPrintDialogs dialog;
        Seen seen;
        WhenPrintDialogIsUp(seen, QStringLiteral("3"), Qt::Key_Return);
        // A count no print could give: finding it unchanged shows that Run does not write to
        // `copies` when nothing is printed, even with 3 typed and Return pressed.
        int copies = -1;
        QVERIFY(!dialog.Run(nullptr, {.flags = kPrintLabelFlags}, target, Page(), copies, {}));
        QCOMPARE(copies, -1);
        QVERIFY(seen.found);
        QVERIFY2(seen.noPrinter.contains(says), qPrintable(seen.noPrinter));
        QVERIFY(!seen.printEnabled);
        QVERIFY(seen.printerName.isEmpty());
        QVERIFY(seen.preview.isNull());
    }

    // Builds the dialog without opening it, since the preview is there from construction. The
    // comparison is pixel by pixel, so the preview cannot drift from what RenderLabelPicture
    // draws.
    void thePreviewIsThePageAsTheRendererDrawsIt() {
        LabelPrintDialog dialog(test::LabelPrinterTarget(), Page(), kPrintLabelFlags);
        const QImage preview = test::ShownPreview(dialog);
        // The resolution is worked out from the picture itself, so the test holds whatever
        // resolution the dialog picks; at 96 dots per inch, for instance, the three-inch page
        // would be 288 pixels wide.
        const int dpi = test::PictureDpi(preview);
        QVERIFY(dpi > 20);
        const QImage expected = RenderLabelPicture(test::LabelPrinterTarget(), Page(), dpi);
        // QImage counts pictures of different formats as unequal even when they look alike, so
        // both are brought to one format first.
        QCOMPARE(preview.convertToFormat(QImage::Format_RGB32),
                 expected.convertToFormat(QImage::Format_RGB32));
        // The whole three-inch page, at the dialog's resolution.
        QCOMPARE(preview.width(), 3 * dpi);
        QVERIFY(preview != QImage(preview.size(), QImage::Format_RGB32));
    }

    // Anything but the label's own 3 x 3 inch portrait page is told in a line of its own that
    // names the paper as the printer does, which a screen reader meets as an alert; printing
    // stays possible.
    void aPaperThatIsNotTheLabelsIsTold_data() {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("told");  // "" for nothing told
        const auto inch = int(QPageSize::Inch);
        QTest::newRow("the label's paper")
            << QSizeF(3, 3) << inch << "User Defined Size, 3.00 x 3.00 in" << false << "";
        // 76.2 mm is 3 x 25.4 mm, the same paper under another unit and another name: the size
        // decides, not how it is written.
        QTest::newRow("the label's paper in millimetres")
            << QSizeF(76.2, 76.2) << int(QPageSize::Millimeter) << "76.2 x 76.2 mm" << false << "";
        QTest::newRow("A4") << QSizeF(210, 297) << int(QPageSize::Millimeter) << "A4" << false
                            << "This prints each label on an A4 page, not on the 3 x 3 inch label "
                               "paper.";
        QTest::newRow("Letter, landscape")
            << QSizeF(8.5, 11) << inch << "Letter" << true
            << "This prints each label on a Letter page turned to landscape, not on the 3 x 3 "
               "inch label paper.";
        // The article follows the sound of the name: "an" before 8x12in, read as "eight", as
        // before A4 and Executive, but "a" before Letter and B5.
        QTest::newRow("a size named by its inches")
            << QSizeF(8, 12) << inch << "8x12in" << false
            << "This prints each label on an 8x12in page, not on the 3 x 3 inch label paper.";
        QTest::newRow("Executive, landscape")
            << QSizeF(7.25, 10.5) << inch << "Executive" << true
            << "This prints each label on an Executive page turned to landscape, not on the 3 x "
               "3 inch label paper.";
        QTest::newRow("B5") << QSizeF(176, 250) << int(QPageSize::Millimeter) << "B5" << false
                            << "This prints each label on a B5 page, not on the 3 x 3 inch label "
                               "paper.";
        // A square sheet measures the same either way, so here the orientation alone brings up the
        // warning.
        QTest::newRow("the label's size, landscape")
            << QSizeF(3, 3) << inch << "User Defined Size, 3.00 x 3.00 in" << true
            << "This prints each label on a User Defined Size, 3.00 x 3.00 in page turned to "
               "landscape, not on the 3 x 3 inch label paper.";
        // A tenth of an inch is 7.2 points, so any tolerance in comparing sizes has to be smaller
        // than that.
        QTest::newRow("a tenth of an inch too long")
            << QSizeF(3, 3.1) << inch << "User Defined Size, 3.00 x 3.10 in" << false
            << "This prints each label on a User Defined Size, 3.00 x 3.10 in page, not on the 3 "
               "x 3 inch label paper.";
    }
    void aPaperThatIsNotTheLabelsIsTold() {
        QFETCH(QSizeF, size);
        QFETCH(int, unit);
        QFETCH(QString, name);
        QFETCH(bool, landscape);
        QFETCH(QString, told);
        PrintTarget target = test::LabelPrinterTarget();
        // ExactMatch keeps the given size; a fuzzy match could replace it with a standard size
        // that lies within a few points.
        target.pageSize = QPageSize(size, QPageSize::Unit(unit), name, QPageSize::ExactMatch);
        target.paperName = name;
        target.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
        // The set-up callback is passed but not called, as no key or click reaches the dialog in
        // this test.
        LabelPrintDialog dialog(target, Page(), kPrintLabelFlags, nullptr,
                                {.setUp = [] { return PrintTarget{}; }});
        // A child widget reports itself visible only once its window is shown, so without this the
        // checks below would find everything hidden.
        dialog.show();
        auto* warning = dialog.findChild<QLabel*>(QStringLiteral("paperWarning"));
        QVERIFY(warning != nullptr);
        QCOMPARE(warning->isVisible(), !told.isEmpty());
        // The way back to the set-up appears and goes together with the warning, while Print stays
        // enabled in every row.
        QCOMPARE(dialog.findChild<QPushButton*>(QStringLiteral("setUpPrinter"))->isVisible(),
                 !told.isEmpty());
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("print"))->isEnabled());
        if (told.isEmpty()) {
            return;
        }
        QCOMPARE(warning->text(), told);
        // Asks for what a screen reader would be given: the role must be an alert, and the name
        // the full sentence, not just the text painted on the screen.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(warning);
        QVERIFY(heard != nullptr);
        QCOMPARE(heard->role(), QAccessible::AlertMessage);
        QCOMPARE(heard->text(QAccessible::Name), told);
    }

    // From the line that tells of the wrong paper, Alt+S takes the user back to the printer's
    // set-up without leaving the print; the dialog is out of the way meanwhile, then shows the
    // paper that set-up left, and prints on it.
    void theWayBackToTheSetUpIsOneKeyAway() {
        PrintTarget a4 = test::LabelPrinterTarget();
        a4.pageSize = QPageSize(QPageSize::A4);
        a4.paperName = QStringLiteral("A4");
        int setUps = 0;
        bool hiddenMeanwhile = false;
        QPointer<LabelPrintDialog> shown;
        // Stands in for the printer's set-up: it answers as if the user had changed A4 to the
        // label paper. It runs while the print dialog's modal callback is still waiting, so it can
        // see through `shown` whether that dialog is hidden.
        const PrintSetUp setUp = [&] {
            ++setUps;
            hiddenMeanwhile = shown != nullptr && !shown->isVisible();
            return test::LabelPrinterTarget();
        };
        QString paperAfter;
        bool warningAfter = true;
        test::WhenModalOpens<LabelPrintDialog>({}, [&](LabelPrintDialog& dialog) {
            shown = &dialog;
            // Focus and access keys work only in an active window, and a test cannot count on the
            // window system to activate this one in time.
            QApplication::setActiveWindow(&dialog);
            QCoreApplication::processEvents();
            auto* copiesBox = dialog.findChild<QSpinBox*>(QStringLiteral("copies"));
            QTRY_VERIFY(copiesBox->hasFocus());
            QTest::keyClick(copiesBox, Qt::Key_S, Qt::AltModifier);
            QTRY_COMPARE(setUps, 1);  // a button's access key clicks it a moment later
            QTRY_VERIFY(dialog.isVisible());
            paperAfter = TextOf(dialog, "paperSize");
            warningAfter = dialog.findChild<QLabel*>(QStringLiteral("paperWarning"))->isVisible();
            // The dialog was hidden for the set-up and shown again, so it has to be made active
            // once more before the focus can be checked.
            QApplication::setActiveWindow(&dialog);
            // The copies have the keyboard again, their value selected.
            QTRY_VERIFY(copiesBox->hasFocus());
            // Typed over the selected 1, this gives 2; had the selection been lost on the way
            // back, the count would come out as 12 or 21.
            QTest::keyClick(copiesBox, Qt::Key_2);
            QTest::keyClick(copiesBox, Qt::Key_Return);
        });
        LabelPrintDialogs dialogs;
        int copies = 0;
        // Opens on A4, so the warning and its button are there for Alt+S. The single Run call
        // covers the trip to the set-up and the print after it.
        QVERIFY(dialogs.Run(nullptr, {.flags = kPrintLabelFlags}, a4, Page(), copies,
                            {.setUp = setUp}));
        QCOMPARE(setUps, 1);
        QVERIFY(hiddenMeanwhile);
        QCOMPARE(paperAfter, QStringLiteral("User Defined Size, 3.00 x 3.00 in"));
        QVERIFY(!warningAfter);
        QCOMPARE(copies, 2);
    }

    // The picture shows, in grey, the band along the edges the printer cannot print, each
    // edge as wide as its own margin, and the lines drawn over it; without margins, no band.
    void thePreviewShowsTheBandThePrinterCannotPrint() {
        constexpr int kDpi = 72;  // a point a pixel
        const QColor paper(Qt::white);
        PrintTarget target = test::LabelPrinterTarget();
        // Left, top, right and bottom, in Qt's order. All four differ, so margins applied to the
        // wrong edge would show.
        target.margins = QMarginsF(18, 9, 0, 36);
        const LabelPage empty{Text(QString(), QStringLiteral("DejaVu Sans"), 10)};
        const QImage picture = RenderLabelPicture(target, empty, kDpi);
        QCOMPARE(picture.size(), QSize(216, 216));
        // The grey is taken from the picture, not written down here, so its shade may change as
        // long as it differs from the paper.
        const QColor band = picture.pixelColor(2, 108);
        QVERIFY(band != paper);
        // At a pixel a point the left band covers columns 0 to 17, so this is its last column.
        // Likewise row 8 is the last of the top band, and row 180 (216 - 36) the first of the
        // bottom one.
        QCOMPARE(picture.pixelColor(17, 108), band);        // left, 18 pt
        QCOMPARE(picture.pixelColor(108, 8), band);         // top, 9 pt
        QCOMPARE(picture.pixelColor(108, 216 - 36), band);  // bottom, 36 pt
        // Column 19, not 18, leaves a pixel of room for the band's edge; row 10 and row 178 do the
        // same at the top and bottom.
        QCOMPARE(picture.pixelColor(19, 108), paper);
        QCOMPARE(picture.pixelColor(108, 10), paper);
        QCOMPARE(picture.pixelColor(215, 108), paper);  // no margin on the right
        QCOMPARE(picture.pixelColor(108, 216 - 38), paper);

        // The lines start inside the band's corner, drawn over the paper.
        const QImage label = RenderLabelPicture(target, Page(), kDpi);
        QCOMPARE(label.pixelColor(2, 108), band);
        bool inkBeforeTheCorner = false;
        // Covers rows 0 to 8, the whole top band. Any pixel there that is not the band's grey is
        // ink that began above the top margin.
        for (int y = 0; y < 9; ++y) {
            for (int x = 0; x < 216; ++x) {
                inkBeforeTheCorner = inkBeforeTheCorner || label.pixelColor(x, y) != band;
            }
        }
        QVERIFY(!inkBeforeTheCorner);

        target.margins = QMarginsF();
        const QImage noBand = RenderLabelPicture(target, empty, kDpi);
        // Without margins even the outermost corners must be plain paper.
        QCOMPARE(noBand.pixelColor(0, 0), paper);
        QCOMPARE(noBand.pixelColor(215, 215), paper);
    }
};

// Creates the QApplication that the widgets, focus and modal loops need, then runs the slots. The
// .moc include after it is needed because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(PrintDialogTest)
#include "test_LabelPrintDialog.moc"
