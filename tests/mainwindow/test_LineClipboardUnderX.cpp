// The main window's lines on a real X server of the test's own (Xvfb), with keys and clicks
// typed through the server as the desktop delivers them: the Edit menu from the keyboard, the
// desktop's own cut keys and the middle button's paste of the selection.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStandardPaths>
#include <QtTest>
#include <optional>

#include "platform/desktop/Clipboard.h"
#include "platform/form/FormCanvas.h"
#include "support/MainWindowFixture.h"
#include "support/PrivateDisplay.h"
#include "support/TestEnvironment.h"
#include "support/TestServices.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;
using tabrino::test::MemoryClipboard;

namespace {

// Xvfb, started before the application object exists so that the application connects to it.
std::optional<test::PrivateDisplay> server;

// Keys and clicks through the X server, to whichever window has the input focus.
void Xdotool(const QStringList& arguments) {
    // main fills server before any test runs, so it can be used here without asking whether it
    // holds a value.
    server->Xdotool(arguments);
    // xdotool ends once the server has taken its events; a round trip of this program's own
    // comes back after them, and the events it brought are handled.
    QGuiApplication::sync();
}

// Each key is sent and handled before the next one. A menu opened by "alt+e" can thus be up when
// "c" arrives, which would otherwise be typed into the line.
void Keys(const QStringList& keys) {
    for (const QString& key : keys) {
        Xdotool({QStringLiteral("key"), key});
    }
}

struct XFixture : MainWindowFixture {
    // The window is activated because the server sends keys to whichever window has the input
    // focus. The result of the wait is dropped; the tests wait for the focus on their field before
    // they send keys.
    explicit XFixture(Clipboard& clipboard)
        : MainWindowFixture([&clipboard](test::TestServices& with) { with.With(clipboard); }) {
        ConnectCommands();
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form);
    }
    QLineEdit& Field(int line) { return form->Line(line).Field(); }
};

}  // namespace

class LinesUnderXTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theEditMenuFromTheKeyboardActsOnTheSelection_data();
    void theEditMenuFromTheKeyboardActsOnTheSelection();
    void theDesktopsCutKeysGoThroughCut_data();
    void theDesktopsCutKeysGoThroughCut();
    void theMiddleButtonPastesTheSelectionAsOneLine();
};

// main starts the application even when Xvfb is missing or did not start, so this is checked here.
// When initTestCase skips or fails, Qt Test runs none of the other tests.
void LinesUnderXTest::initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("no private X server (needs Xvfb)"));
    }
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("needs xdotool (scripts/debian-packages.txt)"));
    }
}

void LinesUnderXTest::theEditMenuFromTheKeyboardActsOnTheSelection_data() {
    QTest::addColumn<QStringList>("keys");
    // The place in the Edit menu: 0 is Cut, 1 Copy and 2 Paste. It guides the arrow keys and tells
    // which selection must be left at the end.
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // The clipboard keeps its line break and tab after a paste; only the line shows blanks in
    // their place.
    const QString pasted = QStringLiteral("one\ntwo\tthree");
    QTest::newRow("Alt+E, C") << QStringList{QStringLiteral("alt+e"), QStringLiteral("c")} << 0
                              << "Hello "
                              << "World";
    QTest::newRow("Alt+E, O") << QStringList{QStringLiteral("alt+e"), QStringLiteral("o")} << 1
                              << "Hello World"
                              << "World";
    QTest::newRow("Alt+E, P") << QStringList{QStringLiteral("alt+e"), QStringLiteral("p")} << 2
                              << "Hello one two three" << pasted;
    QTest::newRow("Alt, E, O") << QStringList{QStringLiteral("alt"), QStringLiteral("e"),
                                              QStringLiteral("o")}
                               << 1 << "Hello World"
                               << "World";
    QTest::newRow("Alt, E, P") << QStringList{QStringLiteral("alt"), QStringLiteral("e"),
                                              QStringLiteral("p")}
                               << 2 << "Hello one two three" << pasted;
    // A row with a single key only opens the menu; the test then walks to the item with the arrow
    // keys.
    QTest::newRow("Alt+E, arrows, Return: Copy")
        << QStringList{QStringLiteral("alt+e")} << 1 << "Hello World"
        << "World";
    QTest::newRow("Alt+E, arrows, Return: Paste")
        << QStringList{QStringLiteral("alt+e")} << 2 << "Hello one two three" << pasted;
}

void LinesUnderXTest::theEditMenuFromTheKeyboardActsOnTheSelection() {
    QFETCH(QStringList, keys);
    QFETCH(int, item);
    QFETCH(QString, lineAfter);
    QFETCH(QString, clipboardAfter);
    SystemClipboard clipboard;
    XFixture window(clipboard);
    QLineEdit& field = window.Field(3);
    field.setFocus(Qt::MouseFocusReason);
    field.setText(QStringLiteral("Hello World"));
    // Five characters from position 6: "World". Cutting them leaves "Hello " with its blank.
    field.setSelection(6, 5);
    // Cut and Copy must replace this text, while Paste must put it in and leave it on the
    // clipboard.
    clipboard.SetText(QStringLiteral("one\ntwo\tthree"));
    QTRY_COMPARE(QApplication::focusWidget(), &field);

    Keys(keys);
    if (keys.size() == 1) {
        QMenu* edit = &window.form->Elements().mnuEdit;
        // The arrows may be sent only once the menu is up; before that they would go to the line.
        QTRY_COMPARE(QApplication::activePopupWidget(), edit);
        QAction* wanted = &window.form->Elements().mnuEditItem[item];
        // Steps until the item is reached, so it does not matter whether the menu opens with an
        // item already active. The limit of five makes a missing item fail below instead of
        // looping forever.
        for (int step = 0; step < 5 && edit->activeAction() != wanted; ++step) {
            Keys({QStringLiteral("Down")});
        }
        QCOMPARE(edit->activeAction(), wanted);
        Keys({QStringLiteral("Return")});
    }
    QTRY_COMPARE(field.text(), lineAfter);
    QTRY_COMPARE(clipboard.Text(), std::optional<QString>(clipboardAfter));
    QTRY_COMPARE(QApplication::focusWidget(), &field);
    // Copy leaves "World" selected. Cut has removed the selected text and Paste has replaced it,
    // so nothing is selected after them.
    QCOMPARE(field.selectedText(), item == 1 ? QStringLiteral("World") : QString());
}

void LinesUnderXTest::theDesktopsCutKeysGoThroughCut_data() {
    QTest::addColumn<int>("binding");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("lineAfter");
    QTest::addColumn<QString>("clipboardAfter");
    // With the caret at 6, "World" lies behind it and is cut. The next row has the same caret but
    // takes the text on both sides.
    QTest::newRow("cut to the end of the line")
        << int(QKeySequence::DeleteEndOfLine) << 6 << "Hello "
        << "World";
    QTest::newRow("cut the whole line") << int(QKeySequence::DeleteCompleteLine) << 6 << ""
                                        << "Hello World";
}

void LinesUnderXTest::theDesktopsCutKeysGoThroughCut() {
    QFETCH(int, binding);
    QFETCH(int, caret);
    QFETCH(QString, lineAfter);
    QFETCH(QString, clipboardAfter);
    // Which keys these are depends on the desktop, and there may be none; the first is used.
    const QList<QKeySequence> keys =
        QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(binding));
    if (keys.isEmpty()) {
        QSKIP("this desktop binds no key to it; nothing to route");
    }
    // The window gets a clipboard in memory, while the system's holds a different text. If the
    // field cut by its own means, the text would land on the system clipboard; finding "system"
    // there afterwards shows that the cut went through the window's Clipboard.
    MemoryClipboard clipboard;
    XFixture window(clipboard);
    QLineEdit& field = window.Field(1);
    field.setFocus(Qt::MouseFocusReason);
    field.setText(QStringLiteral("Hello World"));
    field.setCursorPosition(caret);
    clipboard.SetText(QStringLiteral("earlier"));
    QGuiApplication::clipboard()->setText(QStringLiteral("system"));
    QTRY_COMPARE(QApplication::focusWidget(), &field);

    // The portable text of a key, such as "Ctrl+K", becomes "ctrl+k" in lower case, a form xdotool
    // reads.
    Keys({keys.first().toString().toLower()});
    QTRY_COMPARE(field.text(), lineAfter);
    QCOMPARE(clipboard.Text(), std::optional<QString>(clipboardAfter));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("system"));
}

void LinesUnderXTest::theMiddleButtonPastesTheSelectionAsOneLine() {
    SystemClipboard clipboard;
    XFixture window(clipboard);
    QLineEdit& field = window.Field(2);
    field.setFocus(Qt::MouseFocusReason);
    field.setText(QStringLiteral("ab"));
    // X keeps the selection apart from the ordinary clipboard, and the middle button pastes the
    // selection.
    QGuiApplication::clipboard()->setText(QStringLiteral("one\ntwo\tthree"), QClipboard::Selection);
    QTRY_COMPARE(clipboard.SelectionText(),
                 std::optional<QString>(QStringLiteral("one\ntwo\tthree")));
    // The ordinary clipboard gets another text, so that a paste from the wrong one would show in
    // the line.
    clipboard.SetText(QStringLiteral("not this"));

    // Three pixels in from the right edge, well past the short text "ab", so the click falls at
    // its end and the paste is added there. xdotool needs the point in screen coordinates.
    const QPoint end = field.mapToGlobal(QPoint(field.width() - 3, field.height() / 2));
    Xdotool({QStringLiteral("mousemove"), QString::number(end.x()), QString::number(end.y())});
    // Button 2 is the middle one.
    Xdotool({QStringLiteral("click"), QStringLiteral("2")});
    QTRY_COMPARE(field.text(), QStringLiteral("abone two three"));
}

// Written out instead of using QTEST_MAIN, because the application picks its display when it is
// made, and the server has to be running by then.
int main(int argc, char* argv[]) {
    server.emplace();
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (!xvfb.isEmpty() && server->Start(xvfb)) {
        server->UseForThisProcess();
    }
    // The inner block ends the application, and with it the connection to the server, before the
    // server is stopped. An application still connected would lose its display while running.
    int result = 0;
    {
        QApplication application(argc, argv);
        LinesUnderXTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    server.reset();
    return result;
}

#include "test_LineClipboardUnderX.moc"
