/*
 * Takes a label line through its font choice: a click selects the line, then the button, the menu
 * item or a key opens a font dialog, and the answer is read back from the line and the two drawn
 * texts that show its font. Most tests pass in a scripted dialog whose answers are queued
 * beforehand and which records the font and flags of each opening. The last test works the real
 * dialog through its child widgets instead. Each test declares the dialog before the window that
 * refers to it, so the dialog is destroyed after the window.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <optional>

#include "app/MainWindowCommands.h"
#include "fonts/ChooseLineFont.h"
#include "platform/desktop/QtFontDialog.h"
#include "platform/form/FormCanvas.h"
#include "support/DrawnInk.h"
#include "support/FontChooserParts.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDialog.h"
#include "support/WindowChecks.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;
using tabrino::test::ScriptedFontDialog;

namespace {

// Every style differs from a line's plain starting font, so a style lost on the way shows.
// Strikeout is on although a line does not take it; the tests check that apart.
FontChoice BoldItalicRedSerif() {
    return {.face = QStringLiteral("DejaVu Serif"),
            .size = 14,
            .bold = true,
            .italic = true,
            .underline = true,
            .strikeout = true,
            .colour = QColor(255, 0, 0)};
}

struct SetFontsFixture : MainWindowFixture {
    // The base class hands its services to this function, which puts the test's dialog among them.
    // The commands are connected in the body, once the base has been constructed.
    explicit SetFontsFixture(FontDialog& dialog)
        : MainWindowFixture([&dialog](test::TestServices& with) { with.With(dialog); }) {
        ConnectCommands();
    }
    QLineEdit& Field(int line) { return form->Line(line).Field(); }
    // Lines are counted from 0 here, so ClickLine(0) selects the line the user sees as number 1.
    void ClickLine(int line) { QTest::mouseClick(&Field(line), Qt::LeftButton); }
    QPushButton& FontsButton() { return form->Elements().cmdFonts; }
    void ClickSetFonts() { QTest::mouseClick(&FontsButton(), Qt::LeftButton); }
    QString Sample() { return form->Elements().fontSample.Caption(); }
    QString Description() { return form->Elements().fontDescription.Caption(); }
};

// Leaves strikeout out, since the line is not to have what the choice has there. Colours are
// compared by rgb(), which disregards alpha and the colour model. A failed QCOMPARE leaves only
// this helper: the calling test is marked as failed but runs on.
void CompareLineFont(LabelLine& line, const FontChoice& font) {
    QCOMPARE(line.FontName(), font.face);
    QCOMPARE(line.FontSize(), font.size);
    QCOMPARE(line.Bold(), font.bold);
    QCOMPARE(line.Italic(), font.italic);
    QCOMPARE(line.Underline(), font.underline);
    QCOMPARE(line.TextColour().rgb(), font.colour.rgb());
}

}  // namespace

class ChooseLineFontTest : public QObject {
    Q_OBJECT
private slots:
    void confirmedChoiceGoesToTheLineWithoutStrikeout();
    void reopeningShowsTheConfirmedChoice();
    void anotherLineOpensOnItsOwnFont();
    void cancelChangesNothingAndLeavesTheFocusOnTheButton();
    // Qt Test calls the slot ending in _data first and then runs the test once for each row it
    // adds.
    void menuAndKeysOpenItForTheSelectedLine_data();
    void menuAndKeysOpenItForTheSelectedLine();
    void theRealDialogSetsTheLineFont();
};

void ChooseLineFontTest::confirmedChoiceGoesToTheLineWithoutStrikeout() {
    ScriptedFontDialog dialog;
    dialog.answers.push_back(BoldItalicRedSerif());
    SetFontsFixture window(dialog);
    window.ClickLine(2);
    window.ClickSetFonts();

    // Comparing the whole list checks two things at once: the dialog was opened exactly once, and
    // with the flags 257.
    QCOMPARE(dialog.openedFlags, std::vector<int>{257});
    LabelLine& line = window.form->Line(2);
    CompareLineFont(line, BoldItalicRedSerif());
    // The answer had strikeout on, so this fails if the choice is copied to the field unchanged.
    QVERIFY(!line.Field().font().strikeOut());
    QCOMPARE(line.Field().font().family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(line.Field().font().pointSizeF(), 14.0);
    // Waited for, as the focus may reach the line only through events handled after the click has
    // returned.
    QTRY_COMPARE(QApplication::focusWidget(), &line.Field());
    QCOMPARE(window.form->CurrentLine(), 2);

    QCOMPARE(window.Sample(), QStringLiteral("DejaVu Serif"));
    const DrawnElement& sample = window.form->Elements().fontSample;
    QVERIFY(sample.Font().bold() && sample.Font().italic() && sample.Font().underline());
    QVERIFY(!sample.Font().strikeOut());
    // The colour is taken from the painted canvas, so it is checked as drawn and not merely as
    // stored.
    QCOMPARE(test::InkOf(window.form->Canvas(), sample).rgb(), qRgb(255, 0, 0));
    // The lines are parted by a carriage return alone. Two blanks follow "Size": one belongs to
    // the words, the other stands where a minus sign would be, so 14 is written as " 14".
    QCOMPARE(window.Description(),
             QStringLiteral("Size  14\rBold is TRUE\rItalic is TRUE\rUnderline is TRUE"));
    // The other lines keep the window's font.
    QCOMPARE(window.form->Line(1).FontName(), QStringLiteral("MS Sans Serif"));
    QVERIFY(!window.form->Line(1).Bold());
}

void ChooseLineFontTest::reopeningShowsTheConfirmedChoice() {
    ScriptedFontDialog dialog;
    dialog.answers.push_back(BoldItalicRedSerif());
    SetFontsFixture window(dialog);
    window.ClickLine(4);
    window.ClickSetFonts();
    // The first choice has to be finished, with the focus back on the line, before the button is
    // clicked again.
    QTRY_COMPARE(QApplication::focusWidget(), &window.Field(4));
    window.ClickSetFonts();

    QCOMPARE(dialog.openedWith.size(), size_t{2});
    // Entry 0 is the first opening, on the line's starting font; entry 1 must carry what was
    // confirmed there. Strikeout is not compared, since the line dropped it.
    const FontChoice& second = dialog.openedWith[1];
    const FontChoice expected = BoldItalicRedSerif();
    QCOMPARE(second.face, expected.face);
    QCOMPARE(second.size, expected.size);
    QCOMPARE(second.bold, expected.bold);
    QCOMPARE(second.italic, expected.italic);
    QCOMPARE(second.underline, expected.underline);
    QCOMPARE(second.colour.rgb(), expected.colour.rgb());
}

void ChooseLineFontTest::anotherLineOpensOnItsOwnFont() {
    ScriptedFontDialog dialog;
    dialog.answers.push_back(BoldItalicRedSerif());
    SetFontsFixture window(dialog);
    window.ClickLine(0);
    window.ClickSetFonts();
    QTRY_COMPARE(QApplication::focusWidget(), &window.Field(0));

    window.ClickLine(5);
    QCOMPARE(window.Sample(), QStringLiteral("MS Sans Serif"));
    window.ClickSetFonts();
    QCOMPARE(dialog.openedWith.size(), size_t{2});
    const FontChoice& opened = dialog.openedWith[1];
    QCOMPARE(opened.face, QStringLiteral("MS Sans Serif"));
    // The size reaches the dialog with its fraction, not rounded to 8 points.
    QCOMPARE(opened.size, 8.25F);
    QVERIFY(!opened.bold && !opened.italic && !opened.underline);
    QCOMPARE(opened.colour.rgb(), window.form->Line(5).TextColour().rgb());

    window.ClickLine(0);
    QCOMPARE(window.Sample(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(window.Description(),
             QStringLiteral("Size  14\rBold is TRUE\rItalic is TRUE\rUnderline is TRUE"));
}

void ChooseLineFontTest::cancelChangesNothingAndLeavesTheFocusOnTheButton() {
    ScriptedFontDialog dialog;
    // An empty answer stands for a cancelled dialog.
    dialog.answers.push_back(std::nullopt);
    SetFontsFixture window(dialog);
    window.ClickLine(3);
    // Taken after the line is clicked, so that what selecting it changes is not mistaken for an
    // effect of the cancel.
    const QString description = window.Description();
    const QFont before = window.Field(3).font();
    const QColor colourBefore = window.form->Line(3).TextColour();

    window.ClickSetFonts();
    QCOMPARE(dialog.openedWith.size(), size_t{1});
    QCOMPARE(QApplication::focusWidget(), &window.FontsButton());
    // Nothing the cancel left queued takes the focus away: a timer started now runs only after
    // the events and timers queued before it.
    bool queuedHaveRun = false;
    QTimer::singleShot(0, [&queuedHaveRun] { queuedHaveRun = true; });
    QTRY_VERIFY(queuedHaveRun);
    QCOMPARE(QApplication::focusWidget(), &window.FontsButton());
    QCOMPARE(window.Field(3).font(), before);
    QCOMPARE(window.form->Line(3).TextColour(), colourBefore);
    QCOMPARE(window.Description(), description);
    QCOMPARE(window.Sample(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(window.form->CurrentLine(), 3);
    // The line keeps its grey highlight although the focus is on the button: it is still the
    // selected line.
    QCOMPARE(test::LineBackground(window.form->Line(3)).rgb(), qRgb(192, 192, 192));
}

void ChooseLineFontTest::menuAndKeysOpenItForTheSelectedLine_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("menu item") << "menu";
    QTest::newRow("Ctrl+S in the line") << "ctrl";
    QTest::newRow("Alt+S presses the button") << "alt";
}

void ChooseLineFontTest::menuAndKeysOpenItForTheSelectedLine() {
    QFETCH(QString, how);
    ScriptedFontDialog dialog;
    dialog.answers.push_back(BoldItalicRedSerif());
    SetFontsFixture window(dialog);
    window.ClickLine(6);
    if (how == QLatin1String("menu")) {
        // Triggers the action directly, without opening the menu. The two key rows send their key
        // to the line's field, where a user's focus would be.
        window.form->Elements().mnuSetFonts.trigger();
    } else if (how == QLatin1String("ctrl")) {
        QTest::keyClick(&window.Field(6), Qt::Key_S, Qt::ControlModifier);
    } else {
        QTest::keyClick(&window.Field(6), Qt::Key_S, Qt::AltModifier);
    }
    // Waited for, so that the check holds whether the dialog opens during the call or from a later
    // event.
    QTRY_COMPARE(dialog.openedWith.size(), size_t{1});
    QCOMPARE(dialog.openedFlags.front(), 257);
    CompareLineFont(window.form->Line(6), BoldItalicRedSerif());
    QTRY_COMPARE(QApplication::focusWidget(), &window.Field(6));
    QCOMPARE(window.Sample(), QStringLiteral("DejaVu Serif"));
    // A key typed into the line stays an ordinary letter.
    QVERIFY(window.Field(6).text().isEmpty());
}

// Line 1 set to a bold 12-point face in red through the real dialog, as the user picks it; the
// dialog opens on the line's font as the line shows it, the first time and the next.
void ChooseLineFontTest::theRealDialogSetsTheLineFont() {
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    if (!QFontDatabase::hasFamily(mono)) {
        QSKIP("DejaVu Sans Mono is not installed (fonts-dejavu-core)");
    }
    QtFontDialog dialog;
    SetFontsFixture window(dialog);
    window.ClickLine(0);
    window.Field(0).setText(QStringLiteral("Backup 1995"));
    // QFontInfo names the face really used for drawing. The font itself would only return the name
    // asked for, "MS Sans Serif", even where another face stands in for it.
    const QString drawnFace = QFontInfo(window.Field(0).font()).family();
    QStringList shownFirst;
    bool picked = false;
    // Set up before the click, because the modal dialog holds the click until it is closed; the
    // function given here does the user's part meanwhile.
    test::WhenModalOpens<QDialog>(QStringLiteral("FontDialog"), [&](QDialog& up) {
        // Read before anything is picked, so these are the values the dialog opened with.
        shownFirst = test::ShownFontFields(up);
        picked = test::PickInFontChooser(up, mono) &&
                 test::PickInFontChooser(up, QStringLiteral("Bold")) &&
                 test::PickInFontChooser(up, QStringLiteral("12"));
        auto* colour = up.findChild<QComboBox*>(QStringLiteral("colour"));
        // Picked by the name the user sees; the line must then report it as 255, 0, 0.
        colour->setCurrentIndex(colour->findText(QStringLiteral("Red")));
        up.findChild<QPushButton*>(QStringLiteral("ok"))->click();
    });
    window.ClickSetFonts();
    // Also fails if the dialog never came up, as picked then keeps its starting value.
    QVERIFY(picked);
    // The face the line's "MS Sans Serif" is drawn with, and its 8.25 points as they are.
    QCOMPARE(shownFirst,
             (QStringList{drawnFace, QStringLiteral("Regular"), QStringLiteral("8.25")}));

    const FontChoice expected{.face = mono, .size = 12, .bold = true, .colour = QColor(255, 0, 0)};
    CompareLineFont(window.form->Line(0), expected);
    QVERIFY(!window.Field(0).font().strikeOut());
    QCOMPARE(window.Field(0).text(), QStringLiteral("Backup 1995"));
    // Asks the window for its own focus widget, which is known even while the window is not
    // active. QApplication::focusWidget() needs an active window, so it is checked only after the
    // activation below.
    QCOMPARE(window.form->focusWidget(), &window.Field(0));
    // A desktop hands the activation back to the main window once the dialog is gone; the
    // offscreen platform leaves that to the test.
    QApplication::setActiveWindow(window.form);
    QTRY_COMPARE(QApplication::focusWidget(), &window.Field(0));
    QCOMPARE(window.Sample(), mono);
    QCOMPARE(window.Description(),
             QStringLiteral("Size  12\rBold is TRUE\rItalic is FALSE\rUnderline is FALSE"));

    // Opened again on the line of DejaVu Sans Mono Bold 12: that face, that size and Bold.
    QStringList shownNext;
    test::WhenModalOpens<QDialog>(QStringLiteral("FontDialog"), [&](QDialog& up) {
        shownNext = test::ShownFontFields(up);
        // Cancelled, as this opening serves only to read the fields.
        up.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
    });
    window.ClickSetFonts();
    QCOMPARE(shownNext, (QStringList{mono, QStringLiteral("Bold"), QStringLiteral("12")}));
}

QTEST_MAIN(ChooseLineFontTest)
#include "test_ChooseLineFont.moc"
