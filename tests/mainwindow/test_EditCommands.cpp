/*
 * Drives the Edit commands through a real main window, from the menu, access keys, context menu,
 * clipboard keys, middle button and drops. A typical case creates a clipboard, builds the window
 * on it, gives a line the focus, sets its text and selection, runs the command and then compares
 * line and clipboard. Some tests give the window a MemoryClipboard while the system clipboard
 * holds another text, so that a line edit's built-in clipboard handling would show. Pasted text is
 * expected as OneLineText makes it: breaks and control characters turned into blanks, cut to the
 * room left.
 */
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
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
#include "support/TestServices.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;
using tabrino::test::MemoryClipboard;

namespace {

// Where the keyboard's keys go: an open menu takes them, otherwise the widget with the focus.
QWidget* KeyTarget() {
    // The popup is asked for first because an open menu leaves focusWidget() pointing at a widget
    // below it, and keys sent there would miss the menu.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        return popup;
    }
    return QApplication::focusWidget();
}

// Alt pressed and let go on its own, as the desktop reports it.
void TapAlt() {
    // The target is looked up again for the release, since the press may already have moved the
    // keyboard elsewhere.
    QTest::keyPress(KeyTarget(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(KeyTarget(), Qt::Key_Alt, Qt::AltModifier);
}

// A menu's captions as a screen shows them, without the access-key marks.
QStringList Captions(const QMenu& menu) {
    QStringList captions;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator()) {
            // remove() changes the string in place, so it works on a copy and the action keeps its
            // access key.
            captions << QString(action->text()).remove(QLatin1Char('&'));
        }
    }
    return captions;
}

// A main window wired to the given clipboard. The clipboard is held by reference, so each test
// declares it before the window and it is destroyed after it.
struct EditFixture : MainWindowFixture {
    explicit EditFixture(Clipboard& clipboard)
        : MainWindowFixture([&clipboard](test::TestServices& with) { with.With(clipboard); }) {
        ConnectCommands();
    }
    QLineEdit& Field(int line) { return form->Line(line).Field(); }
    // Qt selects the whole text of a line edit that gets the focus by Tab or a shortcut; the mouse
    // reason leaves caret and selection alone.
    void Select(int line) { Field(line).setFocus(Qt::MouseFocusReason); }
    // Triggers the menu's own action instead of calling EditCommand, so the wiring made by
    // ConnectCommands is tested as well.
    void Choose(int index) { form->Elements().mnuEditItem[index].trigger(); }
};

// Puts text and HTML on the system clipboard, so a test can see every format go.
void FillSystemClipboard(const QString& text) {
    // Created with new and never deleted here, because setMimeData hands the object over to the
    // clipboard.
    auto* data = new QMimeData;
    data->setText(text);
    data->setHtml(QStringLiteral("<b>") + text + QStringLiteral("</b>"));
    QGuiApplication::clipboard()->setMimeData(data);
}

bool SystemClipboardHasHtml() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasHtml();
}

// Puts a line into a known state. setText comes first because it clears the selection and moves
// the caret to the end; a length of 0 then means a bare caret at selectionStart.
void SetLine(QLineEdit& field, const QString& text, int selectionStart, int selectionLength) {
    field.setText(text);
    if (selectionLength > 0) {
        field.setSelection(selectionStart, selectionLength);
    } else {
        field.setCursorPosition(selectionStart);
    }
}

// Builds text from whole blocks of 38 characters and stops before it would pass the size asked
// for, which is counted in QChars. For 10 * 1024 * 1024 = 10485760 that makes 275941 blocks, or
// 10485758 characters.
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
    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test itself:
    // it supplies the rows for the slot of the same name, which then runs once for each row.
    void oneLineText_data();
    void oneLineText();
    void cutAndCopy_data();
    void cutAndCopy();
    void paste_data();
    void paste();
    void otherIndicesDoNothing();
    void beforeAnyLineHadTheFocusTheyActOnLineOne();
    void theMenuActsOnTheSelectedLineWhileTheFocusIsElsewhere();
    void theEditMenuFromTheKeyboardActsOnTheSelection_data();
    void theEditMenuFromTheKeyboardActsOnTheSelection();
    void theContextMenuRunsTheEditCommands_data();
    void theContextMenuRunsTheEditCommands();
    void theMiddleButtonPastesTheDesktopSelectionAsOneLine();
    void textDroppedOnALineGoesInAsOneLine();
    void clipboardKeysInALineRunTheEditCommands_data();
    void clipboardKeysInALineRunTheEditCommands();
    void aHugeClipboardTextFillsTheLineAndNoMore();
    void controlCharactersLeaveTheLineConsistent();
};

void EditCommandsTest::oneLineText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("room");
    QTest::addColumn<QString>("expected");
    // Longer than the texts it is used with, so those rows test the replacing of characters
    // without any cutting.
    const qsizetype all = 100;
    QTest::newRow("plain") << "Disk 1 of 3" << all << "Disk 1 of 3";
    QTest::newRow("CR LF is one blank") << "one\r\ntwo" << all << "one two";
    QTest::newRow("CR and LF alone") << "a\rb\nc" << all << "a b c";
    // Only CR followed by LF counts as one break; the other way round gives two blanks.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << all << "a  b";
    QTest::newRow("empty line between") << "a\r\n\r\nb" << all << "a  b";
    QTest::newRow("break at the end") << "a\r\n" << all << "a ";
    QTest::newRow("Unicode separators")
        << QStringView(u"a\u2028b\u2029c\u0085d").toString() << all << "a b c d";
    // The length of 6 has to be given, or fromUtf8 would stop at the NUL after the first letter.
    QTest::newRow("NUL, TAB, DEL") << QString::fromUtf8("a\0b\tc\x7f", 6) << all << "a b c ";
    QTest::newRow("accents stay") << QStringView(u"caf\u00e9 \u00bd").toString() << all
                                  << QStringView(u"caf\u00e9 \u00bd").toString();
    QTest::newRow("cut at room") << "abcdef" << qsizetype{3} << "abc";
    // Room is counted in the result, not in the source: the pair CR LF uses one place, so four
    // places hold a, b, a blank and c.
    QTest::newRow("CR LF counts once") << "ab\r\ncd" << qsizetype{4} << "ab c";
    QTest::newRow("no room") << "abc" << qsizetype{0} << "";
    QTest::newRow("whole pair fits") << QStringView(u"a\U0001F4BE").toString() << qsizetype{3}
                                     << QStringView(u"a\U0001F4BE").toString();
    // The symbol takes two UTF-16 units, so after the a it needs a room of 3. With 2, one unit
    // would fit, but the text stops before the pair and one place stays unused.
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
    // Copy and Cut with nothing selected leave the line alone but still replace what the clipboard
    // held, with an empty text.
    QTest::newRow("copy, nothing selected") << kEditCopy << "hello" << 2 << 0 << "hello"
                                            << "";
    QTest::newRow("copy, a word") << kEditCopy << "hello world" << 6 << 5 << "hello world"
                                  << "world";
    QTest::newRow("cut, nothing selected") << kEditCut << "hello" << 2 << 0 << "hello"
                                           << "";
    // Selecting 6 characters from 0 takes the blank after the word as well, so the clipboard gets
    // it and the line keeps only the second word.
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
    // Filled after the line is set up and just before the command, with HTML beside the text, so
    // that a command adding only its own text to the old contents would be noticed.
    FillSystemClipboard(QStringLiteral("earlier"));

    window.Choose(command);
    QCOMPARE(window.Field(4).text(), lineAfter);
    // Compared as an optional: after copying nothing the clipboard must hold an empty text, which
    // differs from holding no text at all.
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
    // Paste replaces the selection even when there is nothing to put in its place: 6 characters
    // from 5 are the blank and the second word, which leaves the first word.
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
        // Makes sure the row really starts without text. An empty optional and an empty string are
        // separate cases here, though both end with the selection deleted.
        QVERIFY(!clipboard.Text().has_value());
    }

    window.Choose(kEditPaste);
    QCOMPARE(window.Field(2).text(), lineAfter);
    // The paste must reach line index 2 alone; its two neighbours and two lines further away are
    // sampled.
    for (int other : {0, 1, 3, 7}) {
        QVERIFY(window.Field(other).text().isEmpty());
    }
}

void EditCommandsTest::otherIndicesDoNothing() {
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    window.Select(1);
    SetLine(window.Field(1), QStringLiteral("hello world"), 0, 5);
    clipboard.SetText(QStringLiteral("kept"));
    // Calls EditCommand directly, since these numbers go with no menu item used here. Line,
    // selection and clipboard must all come through unchanged.
    for (int index : {-1, 3, 7}) {
        EditCommand(*window.form, clipboard, index);
    }
    QCOMPARE(window.Field(1).text(), QStringLiteral("hello world"));
    QCOMPARE(window.Field(1).selectedText(), QStringLiteral("hello"));
    QCOMPARE(clipboard.Text(), std::optional<QString>(QStringLiteral("kept")));
}

void EditCommandsTest::beforeAnyLineHadTheFocusTheyActOnLineOne() {
    SystemClipboard clipboard;
    test::TestServices outside;
    outside.With(clipboard);
    MainWindow form(outside.Services());  // never shown: no line has had the focus
    WindowSet windows(outside.Services());
    ConnectMainWindowCommands(form, windows);
    QCOMPARE(form.CurrentLine(), 0);
    // Each line gets its own text, fully selected, so the copied text tells which line the command
    // took, and the paste replaces that line's text as a whole.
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
    SetLine(window.Field(3), QStringLiteral("abc"), 3, 0);

    // The focus on a button: Paste still goes to line 4, at its caret.
    QPushButton& button = window.form->Elements().cmdFonts;
    // Moving the focus to the button must not change which line is current, nor may the paste pull
    // the focus back to the line.
    button.setFocus(Qt::MouseFocusReason);
    QCOMPARE(QApplication::focusWidget(), &button);
    clipboard.SetText(QStringLiteral("XY"));
    window.Choose(kEditPaste);
    QCOMPARE(window.Field(3).text(), QStringLiteral("abcXY"));
    QCOMPARE(QApplication::focusWidget(), &button);
    QCOMPARE(window.form->CurrentLine(), 3);

    // The focus in the open Edit menu: Copy takes the line's selection.
    window.Select(5);
    SetLine(window.Field(5), QStringLiteral("Tax 1996"), 4, 4);
    QMenu* edit = &window.form->Elements().mnuEdit;
    QVERIFY(edit != nullptr);
    // popup() returns at once, unlike exec(), so the test can go on and trigger Copy while the
    // menu is still open and holds the keyboard.
    edit->popup(window.form->mapToGlobal(QPoint(40, 10)));
    QVERIFY(QTest::qWaitForWindowExposed(edit));
    window.Choose(kEditCopy);
    edit->close();
    QCOMPARE(clipboard.Text(), std::optional<QString>(QStringLiteral("1996")));
}

void EditCommandsTest::theEditMenuFromTheKeyboardActsOnTheSelection_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("clipboardAfter");
    struct Item {
        const char* name;
        int index;
        const char* lineAfter;
        const char* clipboardAfter;
    };
    const Item items[] = {{"Cut", kEditCut, "Hello ", "World"},
                          {"Copy", kEditCopy, "Hello World", "World"},
                          {"Paste", kEditPaste, "Hello one two three", "one\ntwo\tthree"}};
    // Three ways in times three commands gives nine rows. The path text is more than a label: the
    // test reads its beginning and its end to decide which keys to press, so rewording it changes
    // what is tested.
    for (const char* path : {"Alt+E, access key", "Alt, E, access key", "Alt+E, arrows, Return"}) {
        for (const Item& item : items) {
            QTest::addRow("%s: %s", path, item.name)
                << QString::fromLatin1(path) << item.index << QString::fromLatin1(item.lineAfter)
                << QString::fromLatin1(item.clipboardAfter);
        }
    }
}

void EditCommandsTest::theEditMenuFromTheKeyboardActsOnTheSelection() {
    QFETCH(QString, path);
    QFETCH(int, item);
    QFETCH(QString, lineAfter);
    QFETCH(QString, clipboardAfter);
    MemoryClipboard clipboard;
    clipboard.text = QStringLiteral("one\ntwo\tthree");
    EditFixture window(clipboard);
    QLineEdit& field = window.Field(3);
    window.Select(3);
    SetLine(field, QStringLiteral("Hello World"), 6, 5);
    QCOMPARE(QApplication::focusWidget(), &field);

    // Indexed by the command number, so the order has to match the values of kEditCut, kEditCopy
    // and kEditPaste. The context menu uses other access keys for Cut and Copy.
    const Qt::Key accessKeys[] = {Qt::Key_C, Qt::Key_O, Qt::Key_P};
    // The comma matters: it picks the path where Alt is tapped on its own first, while the paths
    // beginning with Alt+E hold Alt down together with E.
    if (path.startsWith(QLatin1String("Alt,"))) {
        TapAlt();
        QVERIFY(QApplication::focusWidget() != &field);  // the menu bar has the keyboard
        QTest::keyClick(KeyTarget(), Qt::Key_E);
    } else {
        QTest::keyClick(KeyTarget(), Qt::Key_E, Qt::AltModifier);
    }
    QMenu* edit = &window.form->Elements().mnuEdit;
    // The menu may open only after further events are handled, so this keeps the event loop
    // running until it is there or the time runs out.
    QTRY_COMPARE(QApplication::activePopupWidget(), edit);
    if (path.endsWith(QLatin1String("Return"))) {
        QAction* wanted = &window.form->Elements().mnuEditItem[item];
        // The active item is checked before each Down key, as the menu may open with its first
        // item already active. The limit of 5 ends the loop if the wanted item is never reached.
        for (int step = 0; step < 5 && edit->activeAction() != wanted; ++step) {
            QTest::keyClick(KeyTarget(), Qt::Key_Down);
        }
        QCOMPARE(edit->activeAction(), wanted);
        QTest::keyClick(KeyTarget(), Qt::Key_Return);
    } else {
        QTest::keyClick(KeyTarget(), accessKeys[item]);
    }

    QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    QCOMPARE(field.text(), lineAfter);
    QCOMPARE(clipboard.text, std::optional<QString>(clipboardAfter));
    // The focus is back on the line, and so is a selection that the command left in place.
    QTRY_COMPARE(QApplication::focusWidget(), &field);
    if (item == kEditCopy) {
        QCOMPARE(field.selectedText(), QStringLiteral("World"));
    } else {
        // Cut and Paste leave a bare caret where the selection was, here at the end of the text:
        // position 6 after Cut, 19 after Paste.
        QVERIFY(!field.hasSelectedText());
        QCOMPARE(field.cursorPosition(), lineAfter.size());
    }
}

void EditCommandsTest::theContextMenuRunsTheEditCommands_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // Paste, Delete and Select All must leave the clipboard as it was, line breaks and tab
    // included; only the text that goes into the line is changed.
    const QString untouched = QStringLiteral("one\ntwo\tthree");
    QTest::newRow("Cut") << int(Qt::Key_T) << "Hello "
                         << ""
                         << "World";
    QTest::newRow("Copy") << int(Qt::Key_C) << "Hello World"
                          << "World"
                          << "World";
    QTest::newRow("Paste") << int(Qt::Key_P) << "Hello one two three"
                           << "" << untouched;
    QTest::newRow("Delete") << int(Qt::Key_D) << "Hello "
                            << "" << untouched;
    QTest::newRow("Select All") << int(Qt::Key_A) << "Hello World"
                                << "Hello World" << untouched;
}

void EditCommandsTest::theContextMenuRunsTheEditCommands() {
    QFETCH(int, key);
    QFETCH(QString, lineAfter);
    QFETCH(QString, selectedAfter);
    QFETCH(QString, clipboardAfter);
    MemoryClipboard clipboard;
    clipboard.text = QStringLiteral("one\ntwo\tthree");
    EditFixture window(clipboard);
    // The window does not use this clipboard. A line edit's built-in menu works on the system
    // clipboard, so its text staying the same shows that the window's own commands ran.
    SystemClipboard system;
    system.SetText(QStringLiteral("system"));
    QLineEdit& field = window.Field(5);
    window.Select(5);
    SetLine(field, QStringLiteral("Hello World"), 6, 5);

    QStringList captions;
    // Set up before the event is sent, because the menu is expected to hold up sendEvent until it
    // closes. The timer then fires inside the menu's event loop, where the lambda notes the
    // captions and presses the access key.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Without a menu the captions stay empty, and the comparison with the expected list fails.
        if (menu == nullptr) {
            return;
        }
        captions = Captions(*menu);
        QTest::keyClick(menu, Qt::Key(key));
    });
    // The menu key on the keyboard, as the desktop hands it to the line with the focus.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                              field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(QApplication::focusWidget(), &menuKey);

    const QStringList expected{QStringLiteral("Cut"), QStringLiteral("Copy"),
                               QStringLiteral("Paste"), QStringLiteral("Delete"),
                               QStringLiteral("Select All")};
    QCOMPARE(captions, expected);
    QCOMPARE(field.text(), lineAfter);
    QCOMPARE(field.selectedText(), selectedAfter);
    QCOMPARE(clipboard.text, std::optional<QString>(clipboardAfter));
    QCOMPARE(system.Text(), std::optional<QString>(QStringLiteral("system")));
}

void EditCommandsTest::theMiddleButtonPastesTheDesktopSelectionAsOneLine() {
    MemoryClipboard clipboard;
    clipboard.text = QStringLiteral("clipboard");
    EditFixture window(clipboard);
    QLineEdit& field = window.Field(2);
    window.Select(2);
    SetLine(field, QStringLiteral("ab"), 0, 0);
    // Close to the right edge, beyond the short text, so the click puts the caret after it. The
    // caret was set to 0 before, so the text landing at the end shows that the place of the click
    // decides.
    const QPoint end(field.width() - 2, field.height() / 2);

    // Nothing selected anywhere: nothing goes in, and the clipboard is not what is pasted.
    QTest::mouseClick(&field, Qt::MiddleButton, Qt::NoModifier, end);
    QCOMPARE(field.text(), QStringLiteral("ab"));

    clipboard.selection = QStringLiteral("one\ntwo\tthree");
    // The same click as before, now with a desktop selection: its line break and tab each become a
    // blank, and the clipboard is neither used nor changed.
    QTest::mouseClick(&field, Qt::MiddleButton, Qt::NoModifier, end);
    QCOMPARE(field.text(), QStringLiteral("abone two three"));
    QCOMPARE(clipboard.text, std::optional<QString>(QStringLiteral("clipboard")));
}

void EditCommandsTest::textDroppedOnALineGoesInAsOneLine() {
    MemoryClipboard clipboard;
    EditFixture window(clipboard);
    QLineEdit& field = window.Field(1);
    window.Select(1);
    SetLine(field, QStringLiteral("ab"), 2, 0);
    QMimeData data;
    data.setText(QStringLiteral("one\r\ntwo\tthree"));
    const QPoint end(field.width() - 2, field.height() / 2);
    // A drop follows only a drag that the target has accepted, so the enter event goes first. The
    // mime data lives on the stack and stays the test's own; the events only point to it.
    QDragEnterEvent enter(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&field, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(field.text(), QStringLiteral("abone two three"));
}

void EditCommandsTest::clipboardKeysInALineRunTheEditCommands_data() {
    QTest::addColumn<int>("modifier");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("privateAfter");
    const int ctrl = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    // Two sets of keys for the same three commands: Ctrl with X, C and V, and the older ones with
    // Delete and Insert.
    QTest::newRow("Ctrl+X") << ctrl << int(Qt::Key_X) << "hello "
                            << "world";
    QTest::newRow("Ctrl+C") << ctrl << int(Qt::Key_C) << "hello world"
                            << "world";
    QTest::newRow("Ctrl+V") << ctrl << int(Qt::Key_V) << "hello one two three"
                            << "one\ntwo\tthree";
    QTest::newRow("Shift+Delete") << shift << int(Qt::Key_Delete) << "hello "
                                  << "world";
    QTest::newRow("Ctrl+Insert") << ctrl << int(Qt::Key_Insert) << "hello world"
                                 << "world";
    QTest::newRow("Shift+Insert") << shift << int(Qt::Key_Insert) << "hello one two three"
                                  << "one\ntwo\tthree";
}

void EditCommandsTest::clipboardKeysInALineRunTheEditCommands() {
    QFETCH(int, modifier);
    QFETCH(int, key);
    QFETCH(QString, lineAfter);
    QFETCH(QString, privateAfter);
    // A clipboard of its own, to tell the Edit commands apart from a line's built-in keys.
    MemoryClipboard clipboard;
    clipboard.text = QStringLiteral("one\ntwo\tthree");
    EditFixture window(clipboard);
    SystemClipboard system;
    system.SetText(QStringLiteral("system"));
    window.Select(6);
    SetLine(window.Field(6), QStringLiteral("hello world"), 6, 5);
    // Counts the keys that the window reports as pressed in a line; a clipboard key has to leave
    // this count at 0.
    QSignalSpy keys(window.form.data(), &MainWindow::KeyDownInLine);

    // The modifier goes down first and, like any key in a line, counts as typing; the key with
    // it must not.
    const auto modifiers = Qt::KeyboardModifiers(modifier);
    const Qt::Key modifierKey = modifier == Qt::ShiftModifier ? Qt::Key_Shift : Qt::Key_Control;
    QTest::keyPress(QApplication::focusWidget(), modifierKey);
    // Forgets the press of the modifier itself, so that only the key sent after it can be counted.
    keys.clear();
    // Sends just the one key. QTest::keyClick with a modifier would press the modifier key once
    // more, and the spy would count it.
    QTest::simulateEvent(QApplication::focusWidget(), true, key, modifiers, QString(), false);
    QTest::simulateEvent(QApplication::focusWidget(), false, key, modifiers, QString(), false);
    QTest::keyRelease(QApplication::focusWidget(), modifierKey);
    QCOMPARE(window.Field(6).text(), lineAfter);
    QCOMPARE(clipboard.text, std::optional<QString>(privateAfter));
    // The line's own clipboard keys never ran, and the key never reached the line as typing
    // (so a paste does not dismiss the empty-label notice).
    QCOMPARE(system.Text(), std::optional<QString>(QStringLiteral("system")));
    QCOMPARE(keys.count(), 0);
}

void EditCommandsTest::aHugeClipboardTextFillsTheLineAndNoMore() {
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    QLineEdit& field = window.Field(0);
    const qsizetype limit = field.maxLength();
    const QString huge = Big(qsizetype{10} * 1024 * 1024);
    clipboard.SetText(huge);
    window.Select(0);
    // The caret stands between the brackets, which take two places, so the paste may fill limit -
    // 2 and the closing bracket must still be there at the end.
    SetLine(field, QStringLiteral("[]"), 1, 0);

    window.Choose(kEditPaste);
    QCOMPARE(field.text().size(), limit);
    QCOMPARE(field.text(),
             QStringLiteral("[") + OneLineText(huge, limit - 2) + QStringLiteral("]"));

    // A full line takes no more; replacing a selection takes what fits in its place.
    const QString full = field.text();
    // The room left is now 0, so the paste must neither change the line nor push out its last
    // character.
    window.Choose(kEditPaste);
    QCOMPARE(field.text(), full);
    // The selected 10 characters count as free room, so exactly 10 of the clipboard's characters
    // go in and the line is full again.
    field.setSelection(1, 10);
    window.Choose(kEditPaste);
    QCOMPARE(field.text().size(), limit);
    QCOMPARE(field.text().mid(1, 10), OneLineText(huge, 10));

    // The window goes on working: the line copies out whole and another line takes typing.
    field.selectAll();
    window.Choose(kEditCopy);
    QCOMPARE(clipboard.Text().value_or(QString()).size(), limit);
    window.Select(1);
    QTest::keyClicks(&window.Field(1), QStringLiteral("still here"));
    QCOMPARE(window.Field(1).text(), QStringLiteral("still here"));
}

void EditCommandsTest::controlCharactersLeaveTheLineConsistent() {
    SystemClipboard clipboard;
    EditFixture window(clipboard);
    // The length of 11 carries the text past the NUL. With the character added below it has 12,
    // and the expected line has 12 too: each control character becomes one blank, while the
    // printable rest of the escape sequence stays.
    QString odd = QString::fromUtf8("A\0B\x01\x1b[2J\tC\x7f", 11);
    odd += QChar(0x9B);
    clipboard.SetText(odd);
    window.Select(7);
    window.Choose(kEditPaste);
    const QString line = window.Field(7).text();
    QCOMPARE(line, QStringLiteral("A B  [2J C  "));
    QCOMPARE(window.Field(7).displayText(), line);  // what is kept is what is shown
    // Copying the line back must give the same text, so the replaced characters are gone for good
    // and not merely hidden in the display.
    window.Field(7).selectAll();
    window.Choose(kEditCopy);
    QCOMPARE(clipboard.Text(), std::optional<QString>(line));
}

// Supplies main() with an application object and runs the slots. The class is declared in this
// source file, so its moc output has to be included after it.
QTEST_MAIN(EditCommandsTest)
#include "test_EditCommands.moc"
