/*
 * Builds the main window through a fixture and checks its starting state, keyboard handling, line
 * selection, layout and clearing. Each test makes its own fixture, changes the form through its
 * label lines or through synthetic key presses, and then reads back the state that should have
 * followed. The selected line is the thread running through most of it: moving the focus sets
 * CurrentLine, the grey background, the font preloaded for the dialog and the current-font box. A
 * font property therefore has to be set on a line before that line takes the focus, or the preload
 * and the box are not expected to show it.
 */
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

#include "platform/form/FormCanvas.h"
#include "platform/form/Twips.h"
#include "support/DrawnInk.h"
#include "support/HandleChecks.h"
#include "support/MainWindowFixture.h"
#include "support/WindowChecks.h"

using namespace tabrino;
using tabrino::test::HandleOf;
using tabrino::test::MainWindowFixture;

namespace {

const QColor kHighlight(192, 192, 192);
const QColor kWhite(255, 255, 255);

QLineEdit& Field(MainWindow& form, int i) {
    return form.Line(i).Field();
}

// Asks the line edits themselves rather than CurrentLine, so the two can be checked against each
// other. The result is zero-based, and -1 means that the focus is on something other than a line,
// such as a button.
int FocusedLine(MainWindow& form) {
    for (int i = 0; i < kLineCount; ++i) {
        if (Field(form, i).hasFocus()) {
            return i;
        }
    }
    return -1;
}

// The order is a contract with the "pressed" column of the access key table, which indexes this
// list. The pointers refer to members of the form and are valid only as long as it is.
std::vector<QPushButton*> Buttons(const MainWindowElements& e) {
    return {&e.cmdFonts, &e.cmdPrint, &e.cmdCharmap};
}

// The "item" column of the Ctrl key table indexes this list. The three edit items take places 0 to
// 2, so mnuAbout is 3 and mnuExit is 9; inserting an entry shifts the rows after it.
std::vector<QAction*> MenuItems(const MainWindowElements& e) {
    return {&e.mnuEditItem[0], &e.mnuEditItem[1], &e.mnuEditItem[2], &e.mnuAbout, &e.mnuNew,
            &e.mnuSetFonts,    &e.mnuCharMap,     &e.mnuConfig,      &e.mnuPrint, &e.mnuExit};
}

// The mouse reason matters because a QLineEdit selects all its text when it gains focus by Tab or
// by a shortcut, but not by mouse. If the wait fails, QTRY_VERIFY returns from this helper only:
// the test is marked as failed, but its caller carries on.
void Focus(MainWindow& form, int i) {
    Field(form, i).setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(Field(form, i).hasFocus());
}

}  // namespace

// Qt Test runs the private slots, calling a slot once for each row of the matching _data slot.
// Because the fixture is a local of the test function, every row starts with a new window and
// nothing carries over from the row before.
class Form1Test : public QObject {
    Q_OBJECT
private slots:
    void startsOnAnEmptyLabelWithLineOneSelected() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Tabrino"));
        QCOMPARE(form.Canvas().size(), QSize(588, 329));
        QCOMPARE(FocusedLine(form), 0);
        QCOMPARE(form.CurrentLine(), 0);
        QVERIFY(!form.PrinterSetForLabels());
        for (int i = 0; i < kLineCount; ++i) {
            LabelLine& line = form.Line(i);
            QCOMPARE(line.Text(), QString());
            QCOMPARE(line.FontName(), QStringLiteral("MS Sans Serif"));
            QCOMPARE(line.FontSize(), 8.25F);
            QVERIFY(!line.Bold() && !line.Italic() && !line.Underline());
            QCOMPARE(test::LineBackground(line), i == 0 ? kHighlight : kWhite);
        }
        QVERIFY(!form.Elements().messagePanel.IsVisible());
        QVERIFY(!form.Elements().emptyLabelNotice.IsVisible());
        QCOMPARE(form.Elements().fontSample.Caption(), QStringLiteral("MS Sans Serif"));
        // The trailing carriage return is part of the check: it pins the end of the number, so
        // "Size  8.2500" would fail. The style lines after it are left to the test of the
        // current-font box.
        QVERIFY(
            form.Elements().fontDescription.Caption().startsWith(QStringLiteral("Size  8.25\r")));
        QCOMPARE(form.Dialogs().font.face, QStringLiteral("MS Sans Serif"));
        QCOMPARE(form.Dialogs().font.size, 8.25F);
    }

    void handlesAreTheTableElements() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        const MainWindowElements& e = form.Elements();
        // The string is the name an element must be found under, which can differ from the
        // member's own: messagePanel goes by Label1 and the holes by Shape3. Elements that belong
        // to an array also carry their index, added in the loops below.
        std::vector<HandleOf> handles = {
            {&e.cmdFonts, "cmdFonts"},       {&e.cmdPrint, "cmdPrint"},
            {&e.cmdCharmap, "cmdCharmap"},   {&e.messagePanel, "Label1"},
            {&e.fontSample, "Label3"},       {&e.fontDescription, "Label4"},
            {&e.fontCaption, "Label5"},      {&e.emptyLabelNotice, "Image1"},
            {&e.topRule, "Line1"},           {&e.labelFace, "Shape1"},
            {&e.labelStrip, "Shape2"},       {&e.mnuOption, "mnuOption"},
            {&e.mnuAbout, "mnuAbout"},       {&e.mnuNew, "mnuNew"},
            {&e.mnuSetFonts, "mnuSetFonts"}, {&e.mnuCharMap, "mnuCharMap"},
            {&e.mnuConfig, "mnuConfig"},     {&e.mnuPrint, "mnuPrint"},
            {&e.mnuExit, "mnuExit"},         {&e.mnuEdit, "mnuEdit"},
        };
        for (int i = 0; i < kLineCount; ++i) {
            handles.push_back({&e.txtPrint[i], "txtPrint", i});
            handles.push_back({&e.lineNumbers[i], "Label2", i});
            // Compares addresses, not contents: a line's field and the table's txtPrint entry must
            // be one and the same widget, or a change made through one would not show in the
            // other.
            QCOMPARE(&form.Line(i).Field(), &e.txtPrint[i]);
        }
        for (int i = 0; i < 18; ++i) {
            handles.push_back({&e.holes[i], "Shape3", i});
        }
        for (int i = 0; i < 3; ++i) {
            handles.push_back({&e.mnuEditItem[i], "mnuEditItem", i});
        }
        // An empty string means that no mismatch was found; otherwise the text becomes the failure
        // message.
        const QString fault = test::HandleFault(form.Canvas(), form.menuBar(), handles);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(form.objectName(), QStringLiteral("Form1"));
    }

    void focusSelectsTheLine_data() {
        QTest::addColumn<int>("line");
        for (int i = 0; i < kLineCount; ++i) {
            // Row names count from 1, while the value handed to the test counts from 0.
            QTest::addRow("line %d", i + 1) << i;
        }
    }
    void focusSelectsTheLine() {
        QFETCH(int, line);
        MainWindowFixture f;
        MainWindow& form = *f.form;
        // Give the line a font of its own, so the preload and the box can be told apart.
        form.Line(line).SetFontName(QStringLiteral("DejaVu Serif"));
        form.Line(line).SetFontSize(12);
        form.Line(line).SetBold(true);
        form.Line(line).SetTextColour(QColor(255, 0, 0));
        Focus(form, line == 0 ? 1 : 0);
        Focus(form, line);
        QCOMPARE(form.CurrentLine(), line);
        for (int i = 0; i < kLineCount; ++i) {
            QCOMPARE(test::LineBackground(form.Line(i)), i == line ? kHighlight : kWhite);
        }
        const FontChoice& preload = form.Dialogs().font;
        QCOMPARE(preload.face, QStringLiteral("DejaVu Serif"));
        QCOMPARE(preload.size, 12.0F);
        QVERIFY(preload.bold && !preload.italic && !preload.underline);
        QCOMPARE(preload.colour, QColor(255, 0, 0));
        DrawnElement& sample = form.Elements().fontSample;
        QCOMPARE(sample.Caption(), QStringLiteral("DejaVu Serif"));
        QVERIFY(sample.Font().bold());
        QCOMPARE(sample.Font().pointSizeF(), 9.75);  // the sample names the font, in its own
        QCOMPARE(test::InkOf(form.Canvas(), sample), QColor(255, 0, 0));
        // A whole size is shown without decimals, so 12 gives "Size  12" where 8.25 keeps its
        // fraction. The four parts are joined by carriage returns, not line feeds.
        QCOMPARE(form.Elements().fontDescription.Caption(),
                 QStringLiteral("Size  12\rBold is TRUE\rItalic is FALSE\rUnderline is FALSE"));
    }

    // Each style on its own, so that a box taking one style from another fails a row.
    void currentFontBoxShowsEachStyleOfTheLine_data() {
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<QString>("description");
        QTest::newRow("none") << false << false << false
                              << "Size  8.25\rBold is FALSE\rItalic is FALSE\rUnderline is FALSE";
        QTest::newRow("bold only")
            << true << false << false
            << "Size  8.25\rBold is TRUE\rItalic is FALSE\rUnderline is FALSE";
        QTest::newRow("italic only")
            << false << true << false
            << "Size  8.25\rBold is FALSE\rItalic is TRUE\rUnderline is FALSE";
        QTest::newRow("underline only")
            << false << false << true
            << "Size  8.25\rBold is FALSE\rItalic is FALSE\rUnderline is TRUE";
        QTest::newRow("all three") << true << true << true
                                   << "Size  8.25\rBold is TRUE\rItalic is TRUE\rUnderline is TRUE";
    }
    void currentFontBoxShowsEachStyleOfTheLine() {
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(QString, description);
        MainWindowFixture f;
        MainWindow& form = *f.form;
        const int line = 2;
        form.Line(line).SetBold(bold);
        form.Line(line).SetItalic(italic);
        form.Line(line).SetUnderline(underline);
        Focus(form, line);
        const QFont sample = form.Elements().fontSample.Font();
        QCOMPARE(sample.bold(), bold);
        QCOMPARE(sample.italic(), italic);
        QCOMPARE(sample.underline(), underline);
        QCOMPARE(form.Elements().fontDescription.Caption(), description);
        const FontChoice& preload = form.Dialogs().font;
        QCOMPARE(preload.bold, bold);
        QCOMPARE(preload.italic, italic);
        QCOMPARE(preload.underline, underline);
    }

    void tabCyclesThroughTheEightLinesOnly() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        QList<int> visited;
        for (int step = 0; step < 9; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << FocusedLine(form);
        }
        QCOMPARE(visited, (QList<int>{1, 2, 3, 4, 5, 6, 7, 0, 1}));
        Focus(form, 0);
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier still set, so
        // both are given here.
        QTest::keyClick(&Field(form, 0), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedLine(form), 7);
        QCOMPARE(form.CurrentLine(), 7);
    }

    void accessKeysPressTheButtonsFromALine_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("pressed");  // in Buttons() order
        QTest::newRow("Alt+S cmdFonts") << 'S' << 0;
        QTest::newRow("Alt+P cmdPrint") << 'P' << 1;
        QTest::newRow("Alt+M cmdCharmap") << 'M' << 2;
    }
    void accessKeysPressTheButtonsFromALine() {
        QFETCH(char, key);
        QFETCH(int, pressed);
        MainWindowFixture f;
        MainWindow& form = *f.form;
        Focus(form, 2);
        QList<QSignalSpy*> spies;
        // All three buttons are watched, not just the expected one, so that a key that also
        // presses a neighbour is caught.
        for (QPushButton* button : Buttons(form.Elements())) {
            spies << new QSignalSpy(button, &QPushButton::clicked);
        }
        // The cast works because Qt's key codes for A to Z equal the character codes of the
        // capital letters, so the table must hold capitals.
        QTest::keyClick(&Field(form, 2), static_cast<Qt::Key>(key), Qt::AltModifier);
        // A button pressed by its access key animates the click and emits clicked only after a
        // short delay, hence the wait. Once the expected click has come, the loop below checks the
        // other two counts.
        QTRY_COMPARE(spies[pressed]->count(), 1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(spies[i]->count(), i == pressed ? 1 : 0);
        }
        // The letter must not have been typed into the line as well.
        QCOMPARE(Field(form, 2).text(), QString());
        qDeleteAll(spies);
    }

    void ctrlKeysInALineReachTheMenuItems_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("item");  // in MenuItems() order
        QTest::newRow("Ctrl+X mnuEditItem(0)") << 'X' << 0;
        QTest::newRow("Ctrl+C mnuEditItem(1)") << 'C' << 1;
        QTest::newRow("Ctrl+V mnuEditItem(2)") << 'V' << 2;
        QTest::newRow("Ctrl+A mnuAbout") << 'A' << 3;
        QTest::newRow("Ctrl+N mnuNew") << 'N' << 4;
        QTest::newRow("Ctrl+S mnuSetFonts") << 'S' << 5;
        QTest::newRow("Ctrl+M mnuCharMap") << 'M' << 6;
        QTest::newRow("Ctrl+F mnuConfig") << 'F' << 7;
        QTest::newRow("Ctrl+P mnuPrint") << 'P' << 8;
        QTest::newRow("Ctrl+E mnuExit") << 'E' << 9;
    }
    void ctrlKeysInALineReachTheMenuItems() {
        QFETCH(char, key);
        QFETCH(int, item);
        MainWindowFixture f;
        MainWindow& form = *f.form;
        Focus(form, 1);
        QLineEdit& field = Field(form, 1);
        field.setText(QStringLiteral("abc def"));
        // Only part of the text is selected, so that the field's own handling would leave a trace:
        // its cut would leave " def", and its select-all would widen the selection to "abc def".
        field.setSelection(0, 3);
        QGuiApplication::clipboard();
        QAction* chosen = MenuItems(form.Elements()).at(static_cast<size_t>(item));
        QSignalSpy fired(chosen, &QAction::triggered);
        // One counter covers the menu bar's remaining items, so a key that triggers a second
        // action fails even though the chosen one fired.
        int others = 0;
        for (QAction* action : test::MenuBarItems(*form.menuBar())) {
            if (action != chosen) {
                connect(action, &QAction::triggered, this, [&others] { ++others; });
            }
        }
        QTest::keyClick(&field, static_cast<Qt::Key>(key), Qt::ControlModifier);
        QCOMPARE(fired.count(), 1);
        QCOMPARE(others, 0);
        // The field's own binding did not run as well: text and selection are as they were.
        QCOMPARE(field.text(), QStringLiteral("abc def"));
        QCOMPARE(field.selectedText(), QStringLiteral("abc"));
    }

    void altLettersOpenTheMenus_data() {
        QTest::addColumn<char>("key");
        QTest::addColumn<bool>("edit");
        QTest::newRow("Alt+O mnuOption") << 'O' << false;
        QTest::newRow("Alt+E mnuEdit") << 'E' << true;
    }
    void altLettersOpenTheMenus() {
        QFETCH(char, key);
        QFETCH(bool, edit);
        MainWindowFixture f;
        MainWindow& form = *f.form;
        QTest::keyClick(&Field(form, 0), static_cast<Qt::Key>(key), Qt::AltModifier);
        QMenu* opened = edit ? &form.Elements().mnuEdit : &form.Elements().mnuOption;
        QTRY_VERIFY(opened->isVisible());
        // Closes the popup while the window that owns it is still alive.
        opened->close();
    }

    void newEmptiesTextsAndKeepsFonts() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        for (int i = 0; i < kLineCount; ++i) {
            form.Line(i).SetText(QStringLiteral("line %1").arg(i + 1));
        }
        form.Line(4).SetFontName(QStringLiteral("DejaVu Serif"));
        form.Line(4).SetFontSize(18);
        form.Line(4).SetItalic(true);
        form.Line(4).SetUnderline(true);
        form.Line(4).SetTextColour(QColor(0, 0, 255));
        Focus(form, 4);
        form.New();
        QTRY_COMPARE(FocusedLine(form), 0);
        QCOMPARE(form.CurrentLine(), 0);
        QCOMPARE(test::LineBackground(form.Line(0)), kHighlight);
        QCOMPARE(test::LineBackground(form.Line(4)), kWhite);
        for (int i = 0; i < kLineCount; ++i) {
            QCOMPARE(form.Line(i).Text(), QString());
        }
        LabelLine& kept = form.Line(4);
        QCOMPARE(kept.FontName(), QStringLiteral("DejaVu Serif"));
        QCOMPARE(kept.FontSize(), 18.0F);
        QVERIFY(kept.Italic() && kept.Underline() && !kept.Bold());
        QCOMPARE(kept.TextColour(), QColor(0, 0, 255));
    }

    // 5 and -1 name no state of their own; the rows pin that any value other than 0 shows the
    // lines.
    void showLinesHidesOnlyForZero_data() {
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("visible");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("1") << 1 << true;
        QTest::newRow("5") << 5 << true;
        QTest::newRow("-1") << -1 << true;
    }
    void showLinesHidesOnlyForZero() {
        QFETCH(int, flag);
        QFETCH(bool, visible);
        MainWindowFixture f;
        MainWindow& form = *f.form;
        // Puts the lines in the opposite state first, so that the second call has something to
        // change. For flag 0 they are shown and then hidden; for 5 they are hidden and then shown.
        form.ShowLines(flag == 0 ? Visibility::Shown : Visibility::Hidden);
        form.ShowLines(static_cast<Visibility>(flag));
        for (int i = 0; i < kLineCount; ++i) {
            // isVisibleTo asks whether the field would be visible if the form were, so the answer
            // does not depend on the form being on the screen.
            QCOMPARE(form.Line(i).Field().isVisibleTo(&form), visible);
        }
    }

    void hidingTheLinesKeepsTheSelection() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        form.Line(3).SetText(QStringLiteral("kept"));
        Focus(form, 3);
        // Hiding the widget that has the focus makes Qt pass the focus on to the next one. That
        // move must not count as the user selecting another line.
        form.ShowLines(Visibility::Hidden);
        QCOMPARE(form.CurrentLine(), 3);
        QCOMPARE(test::LineBackground(form.Line(3)), kHighlight);
        form.ShowLines(Visibility::Shown);
        QCOMPARE(form.CurrentLine(), 3);
        QTRY_COMPARE(FocusedLine(form), 3);
        QCOMPARE(form.Line(3).Text(), QStringLiteral("kept"));
        QCOMPARE(test::LineBackground(form.Line(4)), kWhite);
    }

    // Each of the eight lines where the form puts it, in twips as the window's table holds it
    // (a pixel is 15 twips, so a line a few twips off can still fill the same pixels) and in
    // pixels on the screen; the label's print layout stands on these lines.
    void eachLineStandsWhereTheFormPutsIt_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("height");
        // The lines are 360 twips apart, which is 24 pixels: 1215 / 15 = 81, 1575 / 15 = 105, and
        // so on to 3735 / 15 = 249. The first line is taller, 300 twips or 20 pixels against 255
        // twips or 17.
        const int tops[kLineCount] = {1215, 1575, 1935, 2295, 2655, 3015, 3375, 3735};
        for (int i = 0; i < kLineCount; ++i) {
            QTest::addRow("line %d", i + 1) << i << tops[i] << (i == 0 ? 300 : 255);
        }
    }
    void eachLineStandsWhereTheFormPutsIt() {
        QFETCH(int, line);
        QFETCH(int, top);
        QFETCH(int, height);
        MainWindowFixture f;
        MainWindow& form = *f.form;
        const ElementDef& def = form.Canvas().DefinitionOf(Field(form, line));
        QCOMPARE(QRect(def.left, def.top, def.width, def.height), QRect(3960, top, 3855, height));
        QCOMPARE(Field(form, line).geometry(), TwipsRectToPixels(3960, top, 3855, height));
    }

    // Losing the focus refits a line's height to the window's font, not to the line's own: at 24
    // points the field still ends up one line of the window font high. Only the height may change,
    // since the left edge, top and width are compared with the values from before.
    void leavingALineFitsItsHeightAndKeepsItsPlace() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        const QRect before = Field(form, 0).geometry();
        form.Line(0).SetFontSize(24);
        Focus(form, 1);
        const QFontMetrics windowFont(form.Canvas().WindowFont());
        QCOMPARE(Field(form, 0).height(), windowFont.height());
        QCOMPARE(Field(form, 0).geometry().topLeft(), before.topLeft());
        QCOMPARE(Field(form, 0).width(), before.width());
    }

    void resizingMovesNothing() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        // Collects the child widgets and the drawn elements, which are not widgets and so are
        // missing from findChildren. The order is the same on each call, so two lists can be
        // compared entry by entry.
        auto layout = [&form] {
            QList<QRect> rects;
            for (QWidget* child : form.Canvas().findChildren<QWidget*>()) {
                rects << child->geometry();
            }
            for (const DrawnElement* element : form.Canvas().FrontToBack()) {
                rects << element->PixelRect();
            }
            return rects;
        };
        const QList<QRect> designed = layout();
        // One size is larger than the 588 by 329 canvas and the other is smaller, so stretching
        // and squeezing are both covered. The waits allow for a window system that applies a
        // resize late.
        form.resize(900, 600);
        QTRY_COMPARE(form.size(), QSize(900, 600));
        QCOMPARE(layout(), designed);
        form.resize(300, 200);
        QTRY_COMPARE(form.size(), QSize(300, 200));
        QCOMPARE(layout(), designed);
    }
};

// Supplies main with a QApplication, which widgets need. The include after it brings in the
// meta-object code that a Q_OBJECT class declared in a .cpp file requires.
QTEST_MAIN(Form1Test)
#include "test_MainWindow.moc"
