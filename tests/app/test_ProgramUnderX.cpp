// The built program on a real X server of its own (Xvfb): it starts with the About window alone,
// and Enter brings up the main window without the program ending in between.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/PrivateDisplay.h"
#include "support/TestEnvironment.h"

using tabrino::test::PrivateDisplay;
using tabrino::test::StopProcess;

// Drives the built program on a private X server: each test starts the server, points the program
// at it through DISPLAY and the xcb platform, and then compares the names of the visible windows.
// The first test sends a key and waits for the windows to change; the second expects the program
// to end by itself without showing one.
class ProgramUnderXTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheAboutWindowAndEnterBringsUpTheMainWindow();
    void withADisplayVersionStillOnlyPrintsTheVersion();
};

void ProgramUnderXTest::startsWithTheAboutWindowAndEnterBringsUpTheMainWindow() {
    TABRINO_REQUIRE_PROGRAM_AND_XVFB(program, xvfb);
    PrivateDisplay server;
    if (!server.Start(xvfb)) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("Xvfb did not start: ") + server.Errors());
    }
    const PrivateDisplay& x = server;

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess tabrino;
    tabrino.setProcessEnvironment(env);
    tabrino.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tabrino.start(program, {});
    QVERIFY(tabrino.waitForStarted(10000));
    // Created after server and tabrino, so it is destroyed first: the program is stopped before
    // its display goes away, even when a check fails.
    auto stopProgram = qScopeGuard([&] { StopProcess(tabrino); });

    const QString about = x.WaitForWindow(QStringLiteral("About"), tabrino);
    QVERIFY2(!about.isEmpty(), "no About window (the program's own messages above tell why)");
    QCOMPARE(x.VisibleWindowNames(), QStringList{QStringLiteral("About")});

    // A key goes to the window that has the focus, so the About window is focused before Return is
    // sent.
    x.Xdotool({QStringLiteral("windowfocus"), about});
    x.Xdotool({QStringLiteral("key"), QStringLiteral("Return")});

    const QStringList mainAlone{QStringLiteral("Tabrino")};
    // The windows change some time after the key, so the list is polled for up to 30 seconds. It
    // must equal the main window alone: an About window still open keeps the comparison failing.
    QTRY_COMPARE_WITH_TIMEOUT(x.VisibleWindowNames(), mainAlone, 30000);
    QCOMPARE(tabrino.state(), QProcess::Running);
}

void ProgramUnderXTest::withADisplayVersionStillOnlyPrintsTheVersion() {
    TABRINO_REQUIRE_PROGRAM_AND_XVFB(program, xvfb);
    PrivateDisplay server;
    if (!server.Start(xvfb)) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("Xvfb did not start: ") + server.Errors());
    }
    const PrivateDisplay& x = server;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess tabrino;
    tabrino.setProcessEnvironment(env);
    tabrino.start(program, {QStringLiteral("--version")});
    // No guard stops the program here, since it has to end by itself; one that opened a window
    // instead would run into this limit.
    QVERIFY(tabrino.waitForFinished(20000));
    QCOMPARE(tabrino.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tabrino.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(tabrino.readAllStandardOutput());
    // Accepts any version made of three numbers, such as 1.2.3, with no other text around it.
    QVERIFY2(QRegularExpression(QStringLiteral("^Tabrino [0-9]+\\.[0-9]+\\.[0-9]+\n$"))
                 .match(out)
                 .hasMatch(),
             qPrintable(out));
    QVERIFY(x.VisibleWindowNames().isEmpty());  // no window came up for it
}

QTEST_MAIN(ProgramUnderXTest)
#include "test_ProgramUnderX.moc"
