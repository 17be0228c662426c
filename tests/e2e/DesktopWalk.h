#pragma once

// The user's walks on a real desktop, shared by the test programs of each desktop
// (DesktopWalkTests.h): the steps a user takes (open the main window, type into a line, answer
// a window, type again where the caret was) as small functions, and the walks made of them:
// start, type in lines 3 and 8, Print Label printed or cancelled, type again, Exit; paste and
// Character Map; every other command given from the keyboard with the caret inside a line; the
// empty-label notice.
#include <QColor>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "e2e/DesktopSession.h"
#include "support/CupsScheduler.h"
#include "support/TestEnvironment.h"

namespace tabrino::test {

// Waits until `condition` holds or `timeoutMs` of time have passed; whether it held. Unlike
// QTRY_*, which counts its polls rather than the time, this stays bounded when each poll is a
// probe of the accessibility bus that takes a good part of a second.
template <typename Condition>
bool Eventually(Condition condition, int timeoutMs = 60000) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(100);
    }
    return true;
}

// Waits until `read()` gives `expected` (as Eventually), then compares the two, so that a
// failure shows what was read.
template <typename Read, typename Value>
void AwaitEqual(Read read, const Value& expected, int timeoutMs = 60000) {
    Eventually([&read, &expected] { return read() == expected; }, timeoutMs);
    QCOMPARE(read(), expected);
}

// Waits until a window whose whole name matches `pattern` is up and has the keyboard, then
// answers it with `key`, as the user does once the window is in front of them.
inline void AnswerWindow(const DesktopSession& session, const QString& pattern,
                         const QString& key) {
    const QRegularExpression name(QRegularExpression::anchoredPattern(pattern));
    auto activeMatch = [&session, &name] {
        const QStringList active = session.ActiveWindows();
        return std::any_of(active.cbegin(), active.cend(), [&name](const QString& window) {
            return name.match(window).hasMatch();
        });
    };
    QVERIFY2(Eventually(activeMatch),
             qPrintable(QStringLiteral("no active window named %1; the program shows %2, active %3")
                            .arg(pattern, session.Windows().join(QStringLiteral(", ")),
                                 session.ActiveWindows().join(QStringLiteral(", ")))));
    session.Keys({key});
}

// Starts `desktop` (on X with a screen of `screen`) and the program on it (with `overrides` in
// its environment), and waits for its first window, About. False when that cannot be done; the
// test has then failed or skipped, saying why.
inline bool ShowAboutWindow(DesktopSession& session, Desktop desktop,
                            const QProcessEnvironment& overrides = {},
                            const QString& screen = QStringLiteral("1024x768x24")) {
    QString why;
    const QString program = BuiltProgram(why);
    bool reached = false;
    [&] {
        if (program.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(why);
        }
        const QString missing = DesktopSession::Missing(desktop);
        if (!missing.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(QStringLiteral("needs ") + missing +
                                 QStringLiteral(" (scripts/debian-packages.txt)"));
        }
        if (!session.Start(desktop, screen)) {
            TABRINO_SKIP_OR_FAIL(session.Error());
        }
        QVERIFY(session.Launch(program, {}, overrides));
        const QStringList aboutAlone{QStringLiteral("About")};
        AwaitEqual([&session] { return session.Windows(); }, aboutAlone, 120000);
        reached = !QTest::currentTestFailed();
    }();
    return reached && session.Program().state() == QProcess::Running;
}

// Starts `desktop` (on X with a screen of `screen`) and the program on it (with `overrides` in
// its environment), and takes it past the About window to the main window. False when that cannot
// be done; the test has then failed or skipped, saying why.
inline bool OpenMainWindow(DesktopSession& session, Desktop desktop,
                           const QProcessEnvironment& overrides = {},
                           const QString& screen = QStringLiteral("1024x768x24")) {
    if (!ShowAboutWindow(session, desktop, overrides, screen)) {
        return false;
    }
    bool reached = false;
    [&] {
        if (session.HasInput()) {
            AnswerWindow(session, QStringLiteral("About"), QStringLiteral("Return"));
            if (QTest::currentTestFailed()) {
                return;
            }
        } else {
            QVERIFY(!session.Probe({QStringLiteral("press"), QStringLiteral("OK")}).isNull());
        }
        const QStringList mainAlone{QStringLiteral("Tabrino")};
        AwaitEqual([&session] { return session.Windows(); }, mainAlone);
        reached = !QTest::currentTestFailed();
    }();
    return reached && session.Program().state() == QProcess::Running;
}

// An environment in which no character map program can be found, whatever the machine has
// installed: a PATH with nothing on it.
inline QProcessEnvironment WithoutCharacterMap(const QTemporaryDir& emptyFolder) {
    QProcessEnvironment overrides;
    overrides.insert(QStringLiteral("PATH"), emptyFolder.path());
    return overrides;
}

// Waits for a window other than the main window to come up; its name into `dialog`.
inline void WaitForDialog(const DesktopSession& session, QString& dialog) {
    auto other = [&session, &dialog] {
        const QStringList windows = session.Windows();
        for (const QString& name : windows) {
            if (name != QLatin1String("Tabrino")) {
                dialog = name;
                return true;
            }
        }
        return false;
    };
    QVERIFY(Eventually(other));
}

// Once the user has ended the program: waits for it to end, and when it does not, fails with
// what it shows and where its threads stand.
inline void AwaitProgramEnd(DesktopSession& session) {
    if (session.Program().waitForFinished(60000)) {
        return;
    }
    const QString shown = session.Windows().join(QStringLiteral(", "));
    const QString active = session.ActiveWindows().join(QStringLiteral(", "));
    QFAIL(qPrintable(QStringLiteral("the program is still there, showing %1 (active: %2)\n%3")
                         .arg(shown, active, session.ProgramStacks())));
}

// Clicks the empty line `number` (1 to 8) and types `text` into it, as the user does; returns
// once the line shows it (the test has failed when it does not).
inline void TypeIntoEmptyLine(const DesktopSession& session, int number, const QString& text) {
    QVERIFY(session.ClickLine(number));
    QVERIFY(Eventually([&session, number] { return session.FocusedLine() == number; }));
    session.Type(text);
    QVERIFY(Eventually([&] { return session.Texts().value(number - 1) == text; }));
}

// After a command: the keyboard is back in line `number` (1 to 8) with nothing selected in it,
// `key` typed then goes in where its caret was (the line reads `expected`), and the line is
// still the selected line: it keeps the focus and, on X (where the screen can be read), the
// grey highlight, every other line white.
inline void TypeAgainInLine(const DesktopSession& session, int number, const QString& key,
                            const QString& expected) {
    const QColor highlight(192, 192, 192);
    const QColor unselected(255, 255, 255);
    // The window is active again (the focus is back in a line) before the key goes.
    QVERIFY2(Eventually([&session] { return session.FocusedLine() != 0; }),
             qPrintable(QStringLiteral("no line has the keyboard; active: ") +
                        session.ActiveWindows().join(QStringLiteral(", "))));
    QCOMPARE(session.FocusedLine(), number);
    QCOMPARE(session.SelectedText(number), QString());
    session.Type(key);
    AwaitEqual([&session, number] { return session.Texts().value(number - 1); }, expected);
    QCOMPARE(session.FocusedLine(), number);
    if (!session.Wayland()) {
        for (int line = 1; line <= 8; ++line) {
            QCOMPARE(session.LineBackground(line), line == number ? highlight : unselected);
        }
    }
}

// Lines 3 and 8 typed in, line 3 clicked and its caret moved one place left, Print Label:
// OK in the set-up dialog, Print (`print`) or Cancel in the Print dialog. The next key goes
// into line 3 where its caret was, nothing is selected, line 8 keeps its text and line 3 stays
// highlighted. Exit then walks through the printer's set-up once more (the printer was set up
// for labels), and the set-up dialog's OK or Cancel (`exitAnswer`) ends the program alike.
inline void WalkPrintLabelAndTypeAgain(CupsScheduler& cups, Desktop desktop, bool print,
                                       const QString& exitAnswer) {
    DesktopSession session;
    if (!OpenMainWindow(session, desktop)) {
        return;
    }
    AwaitEqual([&session] { return session.FocusedLine(); }, 1);
    TypeIntoEmptyLine(session, 3, QStringLiteral("three"));
    TypeIntoEmptyLine(session, 8, QStringLiteral("eight"));
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(session.ClickLine(3));
    AwaitEqual([&session] { return session.FocusedLine(); }, 3);
    session.Keys({QStringLiteral("End"), QStringLiteral("Left")});

    const qsizetype jobsBefore = cups.JobFiles().size();
    session.Keys({QStringLiteral("ctrl+p")});
    QString setup;
    WaitForDialog(session, setup);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(setup.contains(QLatin1String(" on ")), qPrintable(setup));
    AnswerWindow(session, QRegularExpression::escape(setup), QStringLiteral("Return"));
    AnswerWindow(session, QStringLiteral("Print"),
                 print ? QStringLiteral("Return") : QStringLiteral("Escape"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList mainAlone{QStringLiteral("Tabrino")};
    AwaitEqual([&session] { return session.Windows(); }, mainAlone);
    if (print) {
        QVERIFY(cups.WaitForJobs(int(jobsBefore) + 1, 60000));
    }

    TypeAgainInLine(session, 3, QStringLiteral("X"), QStringLiteral("threXe"));
    QCOMPARE(session.Texts().value(7), QStringLiteral("eight"));
    if (QTest::currentTestFailed()) {
        return;
    }

    session.Keys({QStringLiteral("ctrl+e")});
    QString reset;
    WaitForDialog(session, reset);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(reset.contains(QLatin1String(" on ")), qPrintable(reset));
    AnswerWindow(session, QRegularExpression::escape(reset), exitAnswer);
    AwaitProgramEnd(session);
    QCOMPARE(session.Program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.Program().exitCode(), 0);
}

// Copy and paste through the desktop's own clipboard, then Character Map: text typed in line 3
// is selected and copied (Shift+End, Ctrl+C) and pasted into line 5 (Ctrl+V); Character Map, with
// no character map program to be found, says so in a message box, and once that is closed the
// next key goes into line 5 where its caret was. Exit, with no print made, ends the program at
// once.
inline void WalkPasteAndCharacterMap(Desktop desktop) {
    const QTemporaryDir emptyFolder;
    DesktopSession session;
    if (!OpenMainWindow(session, desktop, WithoutCharacterMap(emptyFolder))) {
        return;
    }
    AwaitEqual([&session] { return session.FocusedLine(); }, 1);
    TypeIntoEmptyLine(session, 3, QStringLiteral("disk"));
    if (QTest::currentTestFailed()) {
        return;
    }
    session.Keys({QStringLiteral("Home"), QStringLiteral("shift+End"), QStringLiteral("ctrl+c")});
    QVERIFY(session.ClickLine(5));
    AwaitEqual([&session] { return session.FocusedLine(); }, 5);
    session.Keys({QStringLiteral("ctrl+v")});
    AwaitEqual([&session] { return session.Texts().value(4); }, QStringLiteral("disk"));
    session.Keys({QStringLiteral("Left")});

    session.Keys({QStringLiteral("ctrl+m")});
    QString message;
    WaitForDialog(session, message);
    if (QTest::currentTestFailed()) {
        return;
    }
    AnswerWindow(session, QRegularExpression::escape(message), QStringLiteral("Return"));
    if (QTest::currentTestFailed()) {
        return;
    }
    const QStringList mainAlone{QStringLiteral("Tabrino")};
    AwaitEqual([&session] { return session.Windows(); }, mainAlone);
    TypeAgainInLine(session, 5, QStringLiteral("X"), QStringLiteral("disXk"));
    QCOMPARE(session.Texts().value(2), QStringLiteral("disk"));
    if (QTest::currentTestFailed()) {
        return;
    }

    session.Keys({QStringLiteral("ctrl+e")});
    AwaitProgramEnd(session);
    QCOMPARE(session.Program().exitCode(), 0);
}

// What the scheduler is made to do before a command is given.
enum class SchedulerState {
    AsStarted = 0,        // the default queue there and taking jobs
    RefusingJobs = 1,     // the default queue there, refusing every job (cupsreject)
    NoDefaultPrinter = 2  // the default queue deleted: no printer at all
};

inline bool Arrange(CupsScheduler& cups, SchedulerState state) {
    switch (state) {
        case SchedulerState::AsStarted:
            return true;
        case SchedulerState::RefusingJobs:
            return !cups.RunTool(QStringLiteral("cupsreject"), {CupsScheduler::Queue()}).isNull();
        case SchedulerState::NoDefaultPrinter:
            return cups.DeleteQueue(CupsScheduler::Queue());
    }
    return false;
}

// The rows of WalkCommandAndTypeAgain: each command as the user gives it from the keyboard
// (menu access keys, shortcuts, the buttons' access keys), the windows it brings up in turn
// (their whole names, as patterns) with the key that answers each, and the label jobs it
// prints.
inline void AddCommandRows() {
    QTest::addColumn<int>("scheduler");
    QTest::addColumn<QStringList>("command");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("jobs");
    const auto asStarted = int(SchedulerState::AsStarted);
    const QString setup =
        QRegularExpression::escape(CupsScheduler::Queue()) + QStringLiteral(" on .+");
    const QString ok = QStringLiteral("Return");
    const QString cancel = QStringLiteral("Escape");
    auto keys = [](const char* a, const char* b = nullptr) {
        QStringList list{QString::fromLatin1(a)};
        if (b != nullptr) {
            list << QString::fromLatin1(b);
        }
        return list;
    };
    QTest::newRow("Set Fonts (Option menu), OK")
        << asStarted << keys("alt+o", "s") << QStringList{QStringLiteral("Font")} << QStringList{ok}
        << 0;
    QTest::newRow("Set Fonts (Ctrl+S), Cancel")
        << asStarted << keys("ctrl+s") << QStringList{QStringLiteral("Font")} << QStringList{cancel}
        << 0;
    QTest::newRow("Set Fonts (its button, Alt+S), Cancel")
        << asStarted << keys("alt+s") << QStringList{QStringLiteral("Font")} << QStringList{cancel}
        << 0;
    QTest::newRow("Configure Printer (Option menu), Cancel")
        << asStarted << keys("alt+o", "f") << QStringList{setup} << QStringList{cancel} << 0;
    QTest::newRow("Configure Printer (Ctrl+F), OK")
        << asStarted << keys("ctrl+f") << QStringList{setup} << QStringList{ok} << 0;
    QTest::newRow("Configure Printer with no printer: the message")
        << int(SchedulerState::NoDefaultPrinter) << keys("ctrl+f")
        << QStringList{QStringLiteral("Printer Setup")} << QStringList{ok} << 0;
    QTest::newRow("Print Label (its button, Alt+P), printed")
        << asStarted << keys("alt+p") << QStringList{setup, QStringLiteral("Print")}
        << QStringList{ok, ok} << 1;
    QTest::newRow("Print Label (Option menu), the printer refuses: the message")
        << int(SchedulerState::RefusingJobs) << keys("alt+o", "p")
        << QStringList{setup, QStringLiteral("Print"), QStringLiteral("Print Label")}
        << QStringList{ok, ok, ok} << 0;
    QTest::newRow("About (Option menu): instructions, then the About window")
        << asStarted << keys("alt+o", "a")
        << QStringList{QStringLiteral("About Tabrino"), QStringLiteral("About")}
        << QStringList{ok, ok} << 0;
    QTest::newRow("About (Ctrl+A), both closed with Esc")
        << asStarted << keys("ctrl+a")
        << QStringList{QStringLiteral("About Tabrino"), QStringLiteral("About")}
        << QStringList{cancel, cancel} << 0;
    QTest::newRow("Character Map (Option menu) with none installed: the message")
        << asStarted << keys("alt+o", "m") << QStringList{QStringLiteral("Character Map")}
        << QStringList{ok} << 0;
}

// One command given while the caret stands inside line 6, "label" with the caret after "lab":
// each window the command brings up answered in turn, and then the next key goes into line 6
// where its caret was, with nothing selected, line 6 still the selected line.
inline void WalkCommandAndTypeAgain(CupsScheduler& cups, Desktop desktop) {
    QFETCH(int, scheduler);
    QFETCH(QStringList, command);
    QFETCH(QStringList, windows);
    QFETCH(QStringList, answers);
    QFETCH(int, jobs);
    QVERIFY(Arrange(cups, SchedulerState(scheduler)));
    const QTemporaryDir emptyFolder;
    DesktopSession session;
    if (!OpenMainWindow(session, desktop, WithoutCharacterMap(emptyFolder))) {
        return;
    }
    TypeIntoEmptyLine(session, 6, QStringLiteral("label"));
    if (QTest::currentTestFailed()) {
        return;
    }
    session.Keys({QStringLiteral("End"), QStringLiteral("Left"), QStringLiteral("Left")});

    const qsizetype jobsBefore = cups.JobFiles().size();
    session.Keys(command);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        AnswerWindow(session, windows.at(i), answers.at(i));
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    const QStringList mainAlone{QStringLiteral("Tabrino")};
    AwaitEqual([&session] { return session.Windows(); }, mainAlone);
    if (jobs > 0) {
        QVERIFY(cups.WaitForJobs(int(jobsBefore) + jobs, 60000));
    }
    TypeAgainInLine(session, 6, QStringLiteral("X"), QStringLiteral("labXel"));
}

// What the empty-label notice shows, as a screen reader reads it.
inline QString EmptyLabelNoticeText() {
    return QStringLiteral("There Ain't Nothin' To Print\nClick Here To Continue...");
}

// A label of blanks alone, the caret in the middle of line 6's four blanks: Print Label
// (Ctrl+P) shows the notice instead of printing, and the next key both dismisses it and goes
// into line 6 where its caret was.
inline void WalkEmptyLabelNotice(Desktop desktop) {
    DesktopSession session;
    if (!OpenMainWindow(session, desktop)) {
        return;
    }
    TypeIntoEmptyLine(session, 6, QStringLiteral("    "));
    if (QTest::currentTestFailed()) {
        return;
    }
    session.Keys({QStringLiteral("Left"), QStringLiteral("Left"), QStringLiteral("ctrl+p")});
    auto noticeShown = [&session] {
        return !session.Probe({QStringLiteral("text"), EmptyLabelNoticeText()}).isNull();
    };
    QVERIFY(Eventually(noticeShown));
    const QStringList mainAlone{QStringLiteral("Tabrino")};
    QCOMPARE(session.Windows(), mainAlone);
    TypeAgainInLine(session, 6, QStringLiteral("X"), QStringLiteral("  X  "));
    QVERIFY(Eventually([&noticeShown] { return !noticeShown(); }));
}

}  // namespace tabrino::test
