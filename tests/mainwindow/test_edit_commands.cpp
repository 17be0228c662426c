/*
 * Tests Cut, Copy and Paste on the eight label lines of the main window, and the function that
 * turns clipboard text into one line. Most tests build a window around a clipboard, select a line
 * by giving it the focus, set its text and selection, trigger a menu item and then compare the
 * line and the clipboard. Others send the keys to a line, call the command function directly or
 * work on a window that was never shown. The system clipboard is shared by the whole process, so
 * each test that reads it fills it first.
 */
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include "app/MainWindowCommands.h"
#include "mainwindow/EditCommands.h"
#include "platform/desktop/Clipboard.h"
#include "support/MainWindowFixture.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;

namespace {

// The window works on the caller's clipboard, which is passed by reference. The tests therefore
// declare the clipboard before the fixture, so that it is destroyed after it.
struct EditFixture : MainWindowFixture {
    explicit EditFixture(Clipboard& clipboard)
        : MainWindowFixture([&clipboard](test::TestServices& with) { with.With(clipboard); }) {
        ConnectCommands();
    }
    QLineEdit& Field(int line) { return form->Line(line).Field(); }
    // The focus reason matters: a QLineEdit that gets the focus by Tab selects all its text, while
    // the mouse reason leaves caret and selection alone.
    void Select(int line) { Field(line).setFocus(Qt::MouseFocusReason); }
    void Choose(int index) { form->Elements().mnuEditItem[index].trigger(); }
};

// Puts text and HTML on the system clipboard, so a test can see every format go.
void FillSystemClipboard(const QString& text) {
    // setMimeData() takes ownership of the object, so it is not deleted here.
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(QStringLiteral("<b>") + text + QStringLiteral("</b>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SystemClipboardHasHtml() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasHtml();
}

// A length of 0 means a caret and no selection: 2 and 0 on "hello" put the caret after "he". The
// text has to be set first, because setText() drops the selection and moves the caret to the end.
void SetLine(QLineEdit& field, const QString& text, int selectionStart, int selectionLength) {
    field.setText(text);
    if (selectionLength > 0) {
        field.setSelection(selectionStart, selectionLength);
    } else {
        field.setCursorPosition(selectionStart);
    }
}

// Repeats a block of 38 characters while another whole one fits, so the result can fall short of
// the size asked for: 100 gives 76. The size counts UTF-16 units, as QString does, so the text
// takes twice that many bytes in memory.
QString Big(qsizetype bytes) {
    const QString block = QStringLiteral("0123456789abcdefghijklmnopqrstuvwxyz\r\n");
    QString text;
    text.reserve(bytes);
    while (text.size() + block.size() <= bytes) {
        text += block;
    }
    return text;
}

}  // namespace

class EditCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void oneLineText_data();
    void oneLineText();
    void cutAndCopy_data();
    void cutAndCopy();
    void paste_data();
    void paste();
    void otherIndicesDoNothing();
    void beforeAnyLineHadTheFocusTheyActOnLineOne();
    void theMenuActsOnTheSelectedLineWhileTheFocusIsElsewhere();
    void clipboardKeysInALineRunTheEditCommands_data();
    void clipboardKeysInALineRunTheEditCommands();
    void aHugeClipboardTextFillsTheLineAndNoMore();
    void controlCharactersLeaveTheLineConsistent();
};

// Room is counted in UTF-16 units of the result, not of the input. The rows first pin down which
// characters become a blank, then where the text is cut off.
void EditCommandsTest::oneLineText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<QString>("expected");
    const qsizetype all = 100;
    QTest::newRow("plain") << "Disk 1 of 3" << all << "Disk 1 of 3";
    QTest::newRow("CR LF is one blank") << "one\r\ntwo" << all << "one two";
    QTest::newRow("CR and LF alone") << "a\rb\nc" << all << "a b c";
    // Only CR followed by LF counts as one break. In the reverse order each is a break of its own
    // and gives its own blank.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << all << "a  b";
    QTest::newRow("empty line between") << "a\r\n\r\nb" << all << "a  b";
    QTest::newRow("break at the end") << "a\r\n" << all << "a ";
    QTest::newRow("Unicode separators")
        << QStringView(u"a\u2028b\u2029c\u0085d").toString() << all << "a b c d";
    // The length is passed because a plain C string would end at the NUL: a, NUL, b, TAB, c and
    // DEL make 6 bytes.
    QTest::newRow("NUL, TAB, DEL") << QString::fromUtf8("a\0b\tc\x7f", 6) << all << "a b c ";
    QTest::newRow("accents stay") << QStringView(u"caf\u00e9 \u00bd").toString() << all
                                  << QStringView(u"caf\u00e9 \u00bd").toString();
    QTest::newRow("cut at room") << "abcdef" << qsizetype{3} << "abc";
    // The break shrinks to one blank before room is used up: a, b, blank and c fill the 4 places,
    // and d is left out.
    QTest::newRow("CR LF counts once") << "ab\r\ncd" << qsizetype{4} << "ab c";
    QTest::newRow("no room") << "abc" << qsizetype{0} << "";
    // The symbol lies outside the basic plane and takes two UTF-16 units, so with the letter it
    // needs exactly 3.
    QTest::newRow("whole pair fits") << QStringView(u"a\U0001F4BE").toString() << qsizetype{3}
                                     << QStringView(u"a\U0001F4BE").toString();
    // With room for 2, only the first half of the pair would fit after the letter, so the whole
    // symbol is dropped and the result is one unit short of the room.
    QTest::newRow("never half a pair")
        << QStringView(u"a\U0001F4BEb").toString() << qsizetype{2} << "a";
}

void EditCommandsTest::oneLineText() {
    QFETCH(QString, text);
    QFETCH(qsizetype, room);
    QFETCH(QString, expected);
    QCOMPARE(OneLineText(text, room), expected);
}

void EditCommandsTest::cutAndCopy_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // With nothing selected the clipboard does not keep its earlier text: it ends up holding an
    // empty text. Cut behaves the same way two rows below.
    QTest::newRow("copy, nothing selected") << kEditCopy << "hello" << 2 << 0 << "hello"
                                            << "";
    QTest::newRow("copy, a word") << kEditCopy << "hello world" << 6 << 5 << "hello world"
                                  << "world";
    QTest::newRow("cut, nothing selected") << kEditCut << "hello" << 2 << 0 << "hello"
                                           << "";
    QTest::newRow("cut, a word") << kEditCut << "hello world" << 0 << 6 << "world"
                                 << "hello ";
    QTest::newRow("cut, everything") << kEditCut << "hello" << 0 << 5 << ""
                                     << "hello";
}

void EditCommandsTest::cutAndCopy() {
    QFETCH(int, command);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, lineAfter);
    QFETCH(QString, clipboardAfter);
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    window.Select(4);
    SetLine(window.Field(4), text, start, length);
    // Filled last before the command, with both text and HTML, so whatever the clipboard holds
    // afterwards was left by the command.
    FillSystemClipboard(QStringLiteral("earlier"));

    window.Choose(command);
    QCOMPARE(window.Field(4).text(), lineAfter);
    // Comparing with an optional demands that a text is present, even where that text is empty; a
    // clipboard with no text at all would not match.
    QCOMPARE(clipboard.Text(), std::optional<QString>(clipboardAfter));
    QVERIFY(!SystemClipboardHasHtml());  // every earlier format is gone
}

void EditCommandsTest::paste_data() {
    QTest::addColumn<bool>("clipboardHasText");
    QTest::addColumn<QString>("clipboardText");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("lineAfter");
    // Paste replaces the selection even when there is nothing to put in its place: taking 6
    // characters from position 5 of "hello world" leaves "hello".
    QTest::newRow("no text deletes the selection") << false << ""
                                                   << "hello world" << 5 << 6 << "hello";
    QTest::newRow("no text, nothing selected") << false << ""
                                               << "hello" << 2 << 0 << "hello";
    QTest::newRow("empty text deletes the selection") << true << ""
                                                      << "hello world" << 0 << 6 << "world";
    QTest::newRow("at the caret") << true << "XY"
                                  << "abcd" << 2 << 0 << "abXYcd";
    QTest::newRow("replaces the selection") << true << "there"
                                            << "hello world" << 6 << 5 << "hello there";
    // CR LF, CR and LF each become one blank, so the four pieces are joined by three blanks.
    QTest::newRow("line breaks become blanks") << true << "Backup\r\nDisk 1\rof\n3"
                                               << "" << 0 << 0 << "Backup Disk 1 of 3";
}

void EditCommandsTest::paste() {
    QFETCH(bool, clipboardHasText);
    QFETCH(QString, clipboardText);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, lineAfter);
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    window.Select(2);
    SetLine(window.Field(2), text, start, length);
    if (clipboardHasText) {
        clipboard.SetText(clipboardText);
    } else {
        // Only a format that is not text: the clipboard holds no text.
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), QByteArray("not really a picture"));
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(!clipboard.Text().has_value());
    }

    window.Choose(kEditPaste);
    QCOMPARE(window.Field(2).text(), lineAfter);
    // The paste must reach the selected line alone; a few of the other lines stand for the rest.
    for (int other : {0, 1, 3, 7}) {
        QVERIFY(window.Field(other).text().isEmpty());
    }
}

// Calls the command function directly, since an index such as -1 cannot be triggered through the
// menu items. Line text, selection and clipboard must all come through untouched.
void EditCommandsTest::otherIndicesDoNothing() {
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    window.Select(1);
    SetLine(window.Field(1), QStringLiteral("hello world"), 0, 5);
    clipboard.SetText(QStringLiteral("kept"));
    for (int index : {-1, 3, 7}) {
        EditCommand(*window.form, clipboard, index);
    }
    QCOMPARE(window.Field(1).text(), QStringLiteral("hello world"));
    QCOMPARE(window.Field(1).selectedText(), QStringLiteral("hello"));
    QCOMPARE(clipboard.Text(), std::optional<QString>(QStringLiteral("kept")));
}

// Builds the form without the fixture and connects the commands by hand, so the current line is
// still the initial 0.
void EditCommandsTest::beforeAnyLineHadTheFocusTheyActOnLineOne() {
    SystemClipboard clipboard;
    test::TestServices outside;
    outside.With(clipboard);
    Form1 form(outside.Services());  // never shown: no line has had the focus
    WindowSet windows(outside.Services());
    ConnectMainWindowCommands(form, windows);
    QCOMPARE(form.CurrentLine(), 0);
    for (int i = 0; i < 8; ++i) {
        form.Line(i).SetText(QStringLiteral("line %1").arg(i + 1));
        form.Line(i).Field().selectAll();
    }
    form.Elements().mnuEditItem[kEditCopy].trigger();
    QCOMPARE(clipboard.Text(), std::optional<QString>(QStringLiteral("line 1")));
    clipboard.SetText(QStringLiteral("pasted"));
    form.Elements().mnuEditItem[kEditPaste].trigger();
    QCOMPARE(form.Line(0).Text(), QStringLiteral("pasted"));
    QCOMPARE(form.Line(1).Text(), QStringLiteral("line 2"));
}

void EditCommandsTest::theMenuActsOnTheSelectedLineWhileTheFocusIsElsewhere() {
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    window.Select(3);
    // Position 3 is the end of "abc", so the pasted text must follow it.
    SetLine(window.Field(3), QStringLiteral("abc"), 3, 0);

    // The focus on a button: Paste still goes to line 4, at its caret.
    QPushButton& button = window.form->Elements().cmdFonts;
    button.setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), &button);
    clipboard.SetText(QStringLiteral("XY"));
    window.Choose(kEditPaste);
    QCOMPARE(window.Field(3).text(), QStringLiteral("abcXY"));
    // The command must neither move the focus to the line nor change which line is current.
    QCOMPARE(QApplication::focusWidget(), &button);
    QCOMPARE(window.form->CurrentLine(), 3);

    // The focus in the open Edit menu: Copy takes the line's selection.
    window.Select(5);
    SetLine(window.Field(5), QStringLiteral("Tax 1996"), 4, 4);
    QMenu* edit = &window.form->Elements().mnuEdit;
    QVERIFY(edit != nullptr);
    // popup() returns at once, whereas exec() would block until the menu closed. The wait that
    // follows makes sure the menu is really up when the command runs.
    edit->popup(window.form->mapToGlobal(QPoint(40, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    window.Choose(kEditCopy);
    // Closed before the comparison, because a failing QCOMPARE leaves the function at once and
    // would skip this.
    edit->close();
    QCOMPARE(clipboard.Text(), std::optional<QString>(QStringLiteral("1996")));
}

void EditCommandsTest::clipboardKeysInALineRunTheEditCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("privateAfter");
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << "hello "
                            << "world";
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << "hello world"
                            << "world";
    // The private clipboard starts with "one\ntwo". Pasting it over the selected "world" turns the
    // break into a blank in the line and leaves the clipboard as it was.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << "hello one two"
                            << "one\ntwo";
}

void EditCommandsTest::clipboardKeysInALineRunTheEditCommands() {
    QFETCH(int, key);
    QFETCH(QString, lineAfter);
    QFETCH(QString, privateAfter);
    // A clipboard of its own, to tell the Edit commands apart from a line's built-in keys.
    test::MemoryClipboard clipboard;
    clipboard.text = QStringLiteral("one\ntwo");
    EditFixture window(clipboard);
    SystemClipboard system;
    system.SetText(QStringLiteral("system"));
    window.Select(6);
    SetLine(window.Field(6), QStringLiteral("hello world"), 6, 5);
    QSignalSpy keys(window.form.data(), &Form1::KeyDownInLine);

    // Ctrl goes down first and, like any key in a line, counts as typing; the letter with it
    // must not.
    QTest::keyPress(&window.Field(6), Qt::Key_Control);
    keys.clear();
    // The two events are sent one by one because QTest::keyClick() with a modifier would press
    // Ctrl itself again, after the spy was cleared, and that press would be counted.
    QTest::simulateEvent(&window.Field(6), true, key, Qt::ControlModifier, QString(), false);
    QTest::simulateEvent(&window.Field(6), false, key, Qt::ControlModifier, QString(), false);
    QTest::keyRelease(&window.Field(6), Qt::Key_Control);
    QCOMPARE(window.Field(6).text(), lineAfter);
    QCOMPARE(clipboard.text, std::optional<QString>(privateAfter));
    // The line's own clipboard keys never ran, and the key never reached the line as typing
    // (so a paste does not dismiss the empty-label notice).
    QCOMPARE(system.Text(), std::optional<QString>(QStringLiteral("system")));
    QCOMPARE(keys.count(), 0);
}

// Pastes about ten million characters into a line that already holds two. The pasted part must be
// cut to the space that is left, and the text on both sides of the caret must survive.
void EditCommandsTest::aHugeClipboardTextFillsTheLineAndNoMore() {
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    QLineEdit& field = window.Field(0);
    const qsizetype limit = field.maxLength();
    const QString huge = Big(qsizetype{10} * 1024 * 1024);
    clipboard.SetText(huge);
    window.Select(0);
    SetLine(field, QStringLiteral("[]"), 1, 0);

    window.Choose(kEditPaste);
    QCOMPARE(field.text().size(), limit);
    // The brackets take two places, so the paste has limit - 2 to fill, and the closing bracket
    // stays at the end.
    QCOMPARE(field.text(),
             QStringLiteral("[") + OneLineText(huge, limit - 2) + QStringLiteral("]"));

    // A full line takes no more; replacing a selection takes what fits in its place.
    const QString full = field.text();
    window.Choose(kEditPaste);
    QCOMPARE(field.text(), full);
    field.setSelection(1, 10);
    window.Choose(kEditPaste);
    QCOMPARE(field.text().size(), limit);
    QCOMPARE(field.text().mid(1, 10), OneLineText(huge, 10));

    // The window goes on working: the line copies out whole and another line takes typing.
    field.selectAll();
    window.Choose(kEditCopy);
    // A clipboard without text counts as length 0 here, so the check fails in the ordinary way
    // instead of reading an empty optional.
    QCOMPARE(clipboard.Text().value_or(QString()).size(), limit);
    window.Select(1);
    QTest::keyClicks(&window.Field(1), QStringLiteral("still here"));
    QCOMPARE(window.Field(1).text(), QStringLiteral("still here"));
}

void EditCommandsTest::controlCharactersLeaveTheLineConsistent() {
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    QString odd = QString::fromUtf8("A\0B\x01\x1b[2J\tC\x7f", 11);
    // Added as a character of its own, because a lone 0x9B byte is not valid UTF-8 and would not
    // survive the conversion above.
    odd += QChar(0x9B);
    clipboard.SetText(odd);
    window.Select(7);
    window.Choose(kEditPaste);
    const QString line = window.Field(7).text();
    // Each control character gives one blank: NUL after A, 0x01 and ESC after B, TAB after J, DEL
    // and 0x9B after C. The printable "[2J" stays, and the length remains 12.
    QCOMPARE(line, QStringLiteral("A B  [2J C  "));
    QCOMPARE(window.Field(7).displayText(), line);  // what is kept is what is shown
    window.Field(7).selectAll();
    window.Choose(kEditCopy);
    QCOMPARE(clipboard.Text(), std::optional<QString>(line));
}

QTEST_MAIN(EditCommandsTest)
#include "test_edit_commands.moc"
