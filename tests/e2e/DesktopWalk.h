#pragma once

// The user's main path on a real desktop, shared by the test programs of each desktop (one
// program a desktop, so that they run side by side): start, type in lines 3 and 8, click
// line 3, Print Label with OK in the set-up dialog and Print or Cancel in the Print dialog,
// type again, Exit.
#include <QColor>
#include <QProcess>
#include <QtTest>

#include "e2e/DesktopSession.h"
#include "support/CupsScheduler.h"
#include "support/TestEnvironment.h"

namespace tabrino::test {

// Starts `desktop` and the program on it (with `overrides` in its environment), and waits for
// its first window, About. False when that cannot be done; the test has then failed or skipped,
// saying why.
inline bool ShowAboutWindow(DesktopSession& session, Desktop desktop,
                            const QProcessEnvironment& overrides = {}) {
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
        if (!session.Start(desktop)) {
            TABRINO_SKIP_OR_FAIL(session.Error());
        }
        QVERIFY(session.Launch(program, {}, overrides));
        const QStringList aboutAlone{QStringLiteral("About")};
        QTRY_COMPARE_WITH_TIMEOUT(session.Windows(), aboutAlone, 60000);
        reached = true;
    }();
    return reached && session.Program().state() == QProcess::Running;
}

// Starts `desktop` and the program on it, and takes it past the About window to the main
// window. False when that cannot be done; the test has then failed or skipped, saying why.
inline bool OpenMainWindow(DesktopSession& session, Desktop desktop) {
    if (!ShowAboutWindow(session, desktop)) {
        return false;
    }
    bool reached = false;
    [&] {
        if (session.HasInput()) {
            session.Keys({QStringLiteral("Return")});
        } else {
            QVERIFY(!session.Probe({QStringLiteral("press"), QStringLiteral("OK")}).isNull());
        }
        const QStringList mainAlone{QStringLiteral("Tabrino")};
        QTRY_COMPARE_WITH_TIMEOUT(session.Windows(), mainAlone, 30000);
        reached = true;
    }();
    return reached && session.Program().state() == QProcess::Running;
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
    QTRY_VERIFY_WITH_TIMEOUT(other(), 30000);
}

// Lines 3 and 8 typed in, line 3 clicked and its caret moved one place left, Print Label:
// OK in the set-up dialog, Print (`print`) or Cancel in the Print dialog. The next key goes
// into line 3 where its caret was, nothing is selected, line 8 keeps its text and line 3 stays
// highlighted. Exit then walks through the printer's set-up once more (the printer was set up
// for labels) and ends the program.
inline void WalkPrintLabelAndTypeAgain(CupsScheduler& cups, Desktop desktop, bool print) {
    const QColor highlight(192, 192, 192);
    const QColor unselected(255, 255, 255);
    DesktopSession session;
    if (!OpenMainWindow(session, desktop)) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 1, 30000);

    QVERIFY(session.ClickLine(3));
    QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 3, 30000);
    session.Type(QStringLiteral("three"));
    QVERIFY(session.ClickLine(8));
    QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 8, 30000);
    session.Type(QStringLiteral("eight"));
    QTRY_COMPARE_WITH_TIMEOUT(session.Texts().value(7), QStringLiteral("eight"), 30000);
    QVERIFY(session.ClickLine(3));
    QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 3, 30000);
    session.Keys({QStringLiteral("End"), QStringLiteral("Left")});

    const qsizetype jobsBefore = cups.JobFiles().size();
    session.Keys({QStringLiteral("ctrl+p")});
    QString setup;
    WaitForDialog(session, setup);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(setup.contains(QLatin1String(" on ")), qPrintable(setup));
    session.Keys({QStringLiteral("Return")});
    QTRY_VERIFY_WITH_TIMEOUT(session.Windows().contains(QStringLiteral("Print")), 30000);
    session.Keys({print ? QStringLiteral("Return") : QStringLiteral("Escape")});
    const QStringList mainAlone{QStringLiteral("Tabrino")};
    QTRY_COMPARE_WITH_TIMEOUT(session.Windows(), mainAlone, 30000);
    if (print) {
        QVERIFY(cups.WaitForJobs(int(jobsBefore) + 1, 60000));
    }

    // The window is active again (the focus is back in a line) before the key goes.
    QTRY_VERIFY_WITH_TIMEOUT(session.FocusedLine() != 0, 30000);
    QCOMPARE(session.FocusedLine(), 3);
    QCOMPARE(session.SelectedText(3), QString());
    session.Type(QStringLiteral("X"));
    QTRY_COMPARE_WITH_TIMEOUT(session.Texts().value(2), QStringLiteral("threXe"), 30000);
    QCOMPARE(session.Texts().value(7), QStringLiteral("eight"));
    QCOMPARE(session.FocusedLine(), 3);
    if (!session.Wayland()) {
        QCOMPARE(session.LineBackground(3), highlight);
        QCOMPARE(session.LineBackground(8), unselected);
    }

    session.Keys({QStringLiteral("ctrl+e")});
    QString reset;
    WaitForDialog(session, reset);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY2(reset.contains(QLatin1String(" on ")), qPrintable(reset));
    session.Keys({QStringLiteral("Return")});
    QVERIFY(session.Program().waitForFinished(30000));
    QCOMPARE(session.Program().exitStatus(), QProcess::NormalExit);
    QCOMPARE(session.Program().exitCode(), 0);
}

// Copy and paste through the desktop's own clipboard, then Character Map: text typed in line 3
// is selected and copied (Shift+End, Ctrl+C) and pasted into line 5 (Ctrl+V); Character Map, with
// no character map program installed, says so in a message box, and once that is closed the next
// key goes into line 5 where its caret was. Exit, with no print made, ends the program at once.
inline void WalkPasteAndCharacterMap(Desktop desktop) {
    for (const char* map : {"gucharmap", "gnome-characters", "kcharselect"}) {
        if (!QStandardPaths::findExecutable(QString::fromLatin1(map)).isEmpty()) {
            QSKIP("a character map program is installed; this walk needs none");
        }
    }
    DesktopSession session;
    if (!OpenMainWindow(session, desktop)) {
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 1, 30000);
    QVERIFY(session.ClickLine(3));
    QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 3, 30000);
    session.Type(QStringLiteral("disk"));
    QTRY_COMPARE_WITH_TIMEOUT(session.Texts().value(2), QStringLiteral("disk"), 30000);
    session.Keys({QStringLiteral("Home"), QStringLiteral("shift+End"), QStringLiteral("ctrl+c")});
    QVERIFY(session.ClickLine(5));
    QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 5, 30000);
    session.Keys({QStringLiteral("ctrl+v")});
    QTRY_COMPARE_WITH_TIMEOUT(session.Texts().value(4), QStringLiteral("disk"), 30000);
    session.Keys({QStringLiteral("Left")});

    session.Keys({QStringLiteral("ctrl+m")});
    QString message;
    WaitForDialog(session, message);
    if (QTest::currentTestFailed()) {
        return;
    }
    session.Keys({QStringLiteral("Return")});
    const QStringList mainAlone{QStringLiteral("Tabrino")};
    QTRY_COMPARE_WITH_TIMEOUT(session.Windows(), mainAlone, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(session.FocusedLine() != 0, 30000);
    QCOMPARE(session.FocusedLine(), 5);
    session.Type(QStringLiteral("X"));
    QTRY_COMPARE_WITH_TIMEOUT(session.Texts().value(4), QStringLiteral("disXk"), 30000);
    QCOMPARE(session.Texts().value(2), QStringLiteral("disk"));

    session.Keys({QStringLiteral("ctrl+e")});
    QVERIFY(session.Program().waitForFinished(30000));
    QCOMPARE(session.Program().exitCode(), 0);
}

// What each desktop's test program shares: a private scheduler for the whole program (its
// initTestCase calls Start(), its init() Init()), and the walk with the Print dialog answered
// either way, as two rows.
class DesktopWalkSuite {
public:
    void Start() {
        if (!cups_.Start()) {
            TABRINO_SKIP_OR_FAIL(cups_.Error());
        }
    }
    void Init() { QVERIFY(cups_.ResetDefaultQueue()); }
    static void AddPrintedAndCancelledRows() {
        QTest::addColumn<bool>("print");
        QTest::newRow("printed") << true;
        QTest::newRow("cancelled") << false;
    }
    void Walk(Desktop desktop) {
        QFETCH(bool, print);
        WalkPrintLabelAndTypeAgain(cups_, desktop, print);
    }

private:
    CupsScheduler cups_;
};

}  // namespace tabrino::test
