/*
 * Runs a real WindowSet through its states and checks which windows are open after each event.
 * Reach brings a fresh set to a resting state, a test then fires one event, and StateOf spells the
 * result as letters to compare with the expected state. Events that may end the program run
 * through RunInEventLoop, whose return value tells an ended program from one still running. The
 * instructions window is modal, so whatever must happen while it is up has to be registered before
 * the call that opens it. Closed windows are deleted late, so SettleDeletions comes before a check
 * that counts on them being gone.
 */
#include <QAction>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/WindowSet.h"
#include "auxwindows/AboutWindow.h"
#include "auxwindows/InstructionsWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/form/FormCanvas.h"
#include "support/AboutTimer.h"
#include "support/AuxWindowParts.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDialog.h"
#include "support/ShownWindows.h"

using namespace tabrino;

namespace {

// Must differ from 0, the code a plain quit gives, since RunInEventLoop's callers tell an ended
// program from a running one by this value alone.
constexpr int kStillRunning = 77;
// Counted from the moment the event has returned, so this is how long a quit that follows from
// closing windows may take to arrive.
constexpr int kSettleMs = 150;

// The program's state as the window set's table names it: the open windows (M main,
// I instructions, A About), "start" before anything opened.
QString StateOf() {
    // The letters are added in the fixed order M, I, A, so all three windows together give "MIA",
    // spelled as in the table, whatever order they were opened in.
    QString state;
    if (test::ShownWindow<MainWindow>() != nullptr) {
        state += QLatin1Char('M');
    }
    if (test::ShownWindow<InstructionsWindow>() != nullptr) {
        state += QLatin1Char('I');
    }
    if (test::ShownWindow<AboutWindow>() != nullptr) {
        state += QLatin1Char('A');
    }
    return state.isEmpty() ? QStringLiteral("start") : state;
}

// The cast also accepts subclasses, so with W = QWidget this counts every visible top-level
// widget. Hidden windows still alive are left out.
template <class W>
int VisibleWindowsOf() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<W*>(widget) != nullptr && widget->isVisible()) {
            ++count;
        }
    }
    return count;
}

// Outside a running event loop nothing delivers the events posted by deleteLater(). Sending them
// by hand deletes those objects at once, so that a QPointer to one of them turns null before the
// next check.
void SettleDeletions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Once the modal instructions window is up, runs `inside` and presses its OK.
void WhenInstructionsOpen(const std::function<void()>& inside) {
    // The inner lambda keeps its own copy of `inside`, because it runs after this function has
    // returned and the reference may have ended by then.
    test::WhenModalOpens<InstructionsWindow>({}, [inside](InstructionsWindow& modal) {
        inside();
        modal.OkButton().click();
    });
}

// Needs a main window on the screen. The helper for the modal window is set up first, because
// trigger() comes back only after the instructions window has closed; in the other order nothing
// would press OK and the test would hang.
void ChooseAbout(const std::function<void()>& inside = [] {}) {
    WhenInstructionsOpen(inside);
    test::ShownWindow<MainWindow>()->Elements().mnuAbout.trigger();
}

// Runs `event` inside the application's event loop, where the program may end by itself, and
// lets it settle. Returns 0 if the program ended, kStillRunning otherwise.
int RunInEventLoop(const std::function<void()>& event) {
    QTimer settle;
    settle.setSingleShot(true);
    QObject::connect(&settle, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    QTimer start;
    start.setSingleShot(true);
    // Capturing by reference works because exec() below returns before `settle` and `event` go out
    // of scope. If the event makes the program quit, the loop ends with 0 before `settle` fires;
    // otherwise `settle` ends it with 77.
    QObject::connect(&start, &QTimer::timeout, [&] {
        event();
        settle.start(kSettleMs);
    });
    // A zero timeout fires on the loop's first pass, so the event runs inside exec(), where a quit
    // has a loop to end.
    start.start(0);
    const int result = QCoreApplication::exec();
    // A quit still in the queue would end the next event loop as soon as it started, and a later
    // row would wrongly read as ended.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    SettleDeletions();
    return result;
}

// Drives a fresh window set into one of the table's resting states.
void Reach(WindowSet& windows, const QString& state) {
    // Each state is reached through the one before it: Start() gives A, About's OK gives M, and
    // the About command gives MA. A caller asking for "M" falls through the last test and stops
    // there.
    if (state == QLatin1String("start")) {
        return;
    }
    windows.Start();
    if (state == QLatin1String("A")) {
        return;
    }
    test::OkButtonOf(*test::ShownWindow<AboutWindow>()).click();
    SettleDeletions();
    if (state == QLatin1String("MA")) {
        ChooseAbout();
    }
}

void CloseEverything() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        widget->close();
    }
    SettleDeletions();
}

}  // namespace

class WindowSetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, failed ones included, so
    // windows left open by one row cannot be counted in the next.
    void cleanup() { CloseEverything(); }

    void stateTable_data();
    void stateTable();
    void aboutChosenTwiceKeepsOneRunningAnimation();
    void okWithTheMainWindowOpenOpensNoSecondOne();
    void frameCloseWithAboutOpenThenOkGivesAFreshMainWindow();
    void mainWindowMadeWhileAboutIdleStaysOffTheScreenUntilOk();
    void ctrlAShowsTheInstructionsThenTheAboutWindow();
    void endProgramClosesEveryWindow();

private:
    // Shared by the tests that need nothing special from the services; stateTable makes its own
    // for each row.
    const test::TestServices quiet_;
};

void WindowSetTest::stateTable_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("to");
    // The window set's table, row by row. MI and MIA are modal states: they are entered by the
    // About command from M and MA and left by the instructions window's OK.
    QTest::newRow("start, program starts") << "start"
                                           << "program starts"
                                           << "A";
    QTest::newRow("A, About OK") << "A"
                                 << "About OK"
                                 << "M";
    QTest::newRow("M, mnuAbout") << "M"
                                 << "mnuAbout"
                                 << "MI";
    QTest::newRow("MI, instructions OK") << "MI"
                                         << "instructions OK"
                                         << "MA";
    QTest::newRow("MA, About OK") << "MA"
                                  << "About OK"
                                  << "M";
    QTest::newRow("MA, mnuAbout") << "MA"
                                  << "mnuAbout"
                                  << "MIA";
    QTest::newRow("MIA, instructions OK") << "MIA"
                                          << "instructions OK"
                                          << "MA";
    QTest::newRow("M, Exit") << "M"
                             << "Exit"
                             << "ended";
    QTest::newRow("MA, Exit") << "MA"
                              << "Exit"
                              << "ended";
    // The same event has two outcomes: closing the main window ends the program when it is the
    // last window, but with About still open only the main window goes and the state becomes A.
    QTest::newRow("M, main closed by frame") << "M"
                                             << "main closed"
                                             << "ended";
    QTest::newRow("MA, main closed by frame") << "MA"
                                              << "main closed"
                                              << "A";
}

void WindowSetTest::stateTable() {
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QString, to);
    // Declared before `windows` so that it is destroyed after it and the services outlast the
    // window set using them.
    const test::TestServices outside;
    WindowSet windows(outside.Services());

    const bool modalFrom = from == QLatin1String("MI") || from == QLatin1String("MIA");
    Reach(windows, QString(from).remove(QLatin1Char('I')));  // the resting state before it

    QString seenInside;  // the state while the modal instructions window is up
    const int result = RunInEventLoop([&] {
        if (event == QLatin1String("program starts")) {
            windows.Start();
        } else if (event == QLatin1String("About OK")) {
            test::OkButtonOf(*test::ShownWindow<AboutWindow>()).click();
        } else if (event == QLatin1String("mnuAbout") ||
                   event == QLatin1String("instructions OK")) {
            // Both events need the whole round of opening and closing the modal window. They
            // differ in what is compared: the state seen while it was up for mnuAbout, the state
            // after its OK for the other.
            ChooseAbout([&] { seenInside = StateOf(); });
        } else if (event == QLatin1String("Exit")) {
            windows.EndProgram();
        } else if (event == QLatin1String("main closed")) {
            test::ShownWindow<MainWindow>()->close();
        }
    });

    // Proves that the row really passed through the state it starts from. For "MIA, instructions
    // OK" the state seen inside must be MIA before MA is accepted as the result.
    if (modalFrom) {
        QCOMPARE(seenInside, from);
    }
    // When the loop returned 0 the state is "ended" whatever windows are left; the checks further
    // down then require that none is.
    QString reached = result == 0 ? QStringLiteral("ended") : StateOf();
    if (event == QLatin1String("mnuAbout")) {
        reached = seenInside;
    }
    QCOMPARE(reached, to);
    if (to == QLatin1String("ended")) {
        QCOMPARE(VisibleWindowsOf<QWidget>(), 0);
        QVERIFY(test::ShownWindow<MainWindow>() == nullptr &&
                test::ShownWindow<AboutWindow>() == nullptr);
    }
    QVERIFY(VisibleWindowsOf<AboutWindow>() <= 1);
    QVERIFY(VisibleWindowsOf<MainWindow>() <= 1);
}

void WindowSetTest::aboutChosenTwiceKeepsOneRunningAnimation() {
    WindowSet windows(quiet_.Services());
    Reach(windows, QStringLiteral("MA"));
    QPointer<AboutWindow> about = test::ShownWindow<AboutWindow>();
    // With the timer stopped, the one step fired by hand is the only change, so the picture order
    // and the interval are known before About is chosen again.
    test::AnimationTimerOf(*about).stop();
    test::FireAnimationTimer(*about);  // Image2 in front, 800 ms
    const auto frontBefore = test::CanvasOf(*about).FrontToBack();

    // start() without an argument keeps the 800 ms interval. The timer therefore has that long
    // before it could change the order by itself, well beyond the short time ChooseAbout takes.
    test::AnimationTimerOf(*about).start();
    ChooseAbout();
    QCOMPARE(StateOf(), QStringLiteral("MA"));
    QCOMPARE(test::ShownWindow<AboutWindow>(), about.data());
    QCOMPARE(VisibleWindowsOf<AboutWindow>(), 1);
    // Not opened afresh: the animation goes on where it was, the maker box stays filled.
    QCOMPARE(test::AnimationTimerOf(*about).interval(), 800);
    QVERIFY(test::AnimationTimerOf(*about).isActive());
    QCOMPARE(test::CanvasOf(*about).FrontToBack(), frontBefore);
}

void WindowSetTest::okWithTheMainWindowOpenOpensNoSecondOne() {
    WindowSet windows(quiet_.Services());
    Reach(windows, QStringLiteral("MA"));
    QPointer<MainWindow> main = test::ShownWindow<MainWindow>();
    // The text marks this very window: a new main window, or the old one reset, would show an
    // empty line.
    main->Line(3).SetText(QStringLiteral("kept"));
    test::OkButtonOf(*test::ShownWindow<AboutWindow>()).click();
    SettleDeletions();
    QCOMPARE(test::ShownWindow<MainWindow>(), main.data());
    QCOMPARE(VisibleWindowsOf<MainWindow>(), 1);
    QCOMPARE(main->Line(3).Text(), QStringLiteral("kept"));
}

void WindowSetTest::frameCloseWithAboutOpenThenOkGivesAFreshMainWindow() {
    WindowSet windows(quiet_.Services());
    Reach(windows, QStringLiteral("MA"));
    QPointer<MainWindow> first = test::ShownWindow<MainWindow>();
    // Every line gets a text, so a line carried over into the second window would show up in the
    // last loop.
    for (int i = 0; i < kLineCount; ++i) {
        first->Line(i).SetText(QStringLiteral("line %1").arg(i));
    }
    const int result = RunInEventLoop([&] { first->close(); });
    QCOMPARE(result, kStillRunning);
    // RunInEventLoop has already settled the deletions, so null here means the closed window was
    // destroyed and not just hidden.
    QVERIFY(first.isNull());
    QCOMPARE(StateOf(), QStringLiteral("A"));

    test::OkButtonOf(*test::ShownWindow<AboutWindow>()).click();
    SettleDeletions();
    MainWindow* second = test::ShownWindow<MainWindow>();
    QVERIFY(second != nullptr);
    QCOMPARE(StateOf(), QStringLiteral("M"));
    for (int i = 0; i < kLineCount; ++i) {
        QVERIFY(second->Line(i).Text().isEmpty());
    }
}

void WindowSetTest::mainWindowMadeWhileAboutIdleStaysOffTheScreenUntilOk() {
    WindowSet windows(quiet_.Services());
    windows.Start();
    AboutWindow* about = test::ShownWindow<AboutWindow>();
    // The spy has to be connected before the event loop runs again, or it could miss the signal.
    // wait() runs the loop and returns false if Idle does not come in time.
    QSignalSpy idle(about, &AboutWindow::Idle);
    QVERIFY(idle.wait());
    SettleDeletions();
    // Made ahead, but nothing of it is on the screen: no window of its own exists yet.
    QList<MainWindow*> made;
    // Goes through all top-level widgets, hidden ones too, because the window looked for is not
    // visible yet.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<MainWindow*>(widget)) {
            made.append(main);
        }
    }
    QCOMPARE(made.size(), 1);
    QVERIFY(!made.front()->isVisible());
    QVERIFY(made.front()->windowHandle() == nullptr);
    QCOMPARE(StateOf(), QStringLiteral("A"));

    QPointer<MainWindow> prepared = made.front();
    test::OkButtonOf(*about).click();
    SettleDeletions();
    QCOMPARE(StateOf(), QStringLiteral("M"));
    QCOMPARE(test::ShownWindow<MainWindow>(), prepared.data());
    // Opened as a main window opens: line 1 selected and focused, every line empty.
    QCOMPARE(prepared->CurrentLine(), 0);
    // focusWidget() names the child that holds the focus within its window even when that window
    // is not the active one, so the check does not depend on the window manager.
    QCOMPARE(prepared->focusWidget(), &prepared->Line(0).Field());
    for (int i = 0; i < kLineCount; ++i) {
        QVERIFY(prepared->Line(i).Text().isEmpty());
    }
}

void WindowSetTest::ctrlAShowsTheInstructionsThenTheAboutWindow() {
    WindowSet windows(quiet_.Services());
    Reach(windows, QStringLiteral("M"));
    MainWindow* main = test::ShownWindow<MainWindow>();
    // A shortcut works only in the active window, so the test waits for activation before it sends
    // the key.
    QApplication::setActiveWindow(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QString seenInside;
    QString parentTitle;
    // Registered before the key is sent, since the key click returns only after the modal window
    // has closed. A missing parent leaves the title empty and fails the comparison instead of
    // crashing.
    WhenInstructionsOpen([&] {
        seenInside = StateOf();
        parentTitle = test::ShownWindow<InstructionsWindow>()->parentWidget() != nullptr
                          ? test::ShownWindow<InstructionsWindow>()->parentWidget()->windowTitle()
                          : QString();
    });
    // In a line, Ctrl+A would select the line's text; the menu item claims it.
    QTest::keyClick(&main->Line(0).Field(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(seenInside, QStringLiteral("MI"));
    QCOMPARE(parentTitle, QStringLiteral("Tabrino"));
    QCOMPARE(StateOf(), QStringLiteral("MA"));
}

void WindowSetTest::endProgramClosesEveryWindow() {
    WindowSet windows(quiet_.Services());
    Reach(windows, QStringLiteral("MA"));
    // Both pointers are taken while the windows are open; that they turn null shows the windows
    // were deleted, which a visibility check could not tell.
    QPointer<MainWindow> main = test::ShownWindow<MainWindow>();
    QPointer<AboutWindow> about = test::ShownWindow<AboutWindow>();
    windows.EndProgram();  // outside an event loop: nothing to quit, but every window goes
    SettleDeletions();
    QVERIFY(main.isNull());
    QVERIFY(about.isNull());
}

QTEST_MAIN(WindowSetTest)
#include "test_WindowSet.moc"
