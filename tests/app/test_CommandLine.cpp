// The built program's command line: what it answers with no display at all, and how it says
// that it has none to open.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/TestEnvironment.h"

namespace {

// The defaults are what Run returns when the program does not end in time: exit code -1 matches
// neither the 0 nor the 1 the tests compare with, so a hang fails the exit code check although
// crashed stays false.
struct Outcome {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// The project version as the build states it.
QString ProjectVersion() {
    // Reads the version out of CMakeLists.txt in the source tree, so no test has to be edited when
    // the version changes. The result is empty when the file cannot be opened or holds no such
    // line; the caller must check for that.
    QFile cmake(QDir(qEnvironmentVariable("TABRINO_SOURCE_DIR"))
                    .filePath(QStringLiteral("CMakeLists.txt")));
    if (!cmake.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The group takes digits and dots and stops at the first other character: "project(Tabrino
    // VERSION 1.2.3 LANGUAGES CXX)" gives "1.2.3".
    const QRegularExpression project(QStringLiteral(R"(project\(Tabrino VERSION ([0-9.]+))"));
    return project.match(QString::fromUtf8(cmake.readAll())).captured(1);
}

// No X11 or Wayland display, and the default windowing system: a desktop-less session.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // This overwrites a platform inherited from the test run, such as "offscreen", with which the
    // child would start without needing a display and the tests would check nothing.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    return env;
}

}  // namespace

// Each test starts the built program as a child process through Run, with an environment made for
// that case, and judges it by exit status, standard output and standard error alone. The slots
// ending in _data supply the rows for the slot of the same name.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void withNoDisplayItSaysSoInOneLine_data();
    void withNoDisplayItSaysSoInOneLine();
    void anUnknownOptionIsNamedAndEndsTheProgram();
    void aDisplayThatCannotBeOpenedIsNamedInOneLine_data();
    void aDisplayThatCannotBeOpenedIsNamedInOneLine();
    void helpAllListsQtsOwnOptions();
    void helpIsInTheUsersLanguage();

private:
    Outcome Run(const QStringList& arguments, const QProcessEnvironment& env);
    QString program_;
};

// Qt Test runs this once before the other slots, and a skip or failure here keeps them from
// running, so they use program_ without checking it again.
void CommandLineTest::initTestCase() {
    QString why;
    program_ = tabrino::test::BuiltProgram(why);
    if (program_.isEmpty()) {
        TABRINO_SKIP_OR_FAIL(why);
    }
}

// Runs the program to its end and collects what it wrote. It waits up to 20 seconds; a program
// that cannot be started or does not end by then gives the default Outcome, without the output it
// may have written.
Outcome CommandLineTest::Run(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program_, arguments);
    Outcome outcome;
    if (!process.waitForFinished(20000)) {
        process.kill();
        // The second wait collects the killed child, so that the QProcess is not destroyed while
        // its process still runs.
        process.waitForFinished(3000);
        return outcome;
    }
    outcome.exitCode = process.exitCode();
    // An exit code has a meaning only after a normal exit, so a crash is kept apart from it and
    // the tests check it first where they check both.
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    // The two channels are not merged, which lets a test demand that one of them is empty while
    // the other carries the message.
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

void CommandLineTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");  // a pattern for the whole output
    const QString version = ProjectVersion();
    // With an empty version the pattern below would be "^Tabrino \n$", and the rows would fail
    // with a misleading reason; failing here names the real one.
    QVERIFY(!version.isEmpty());
    // The escaping makes the dots of the version literal: 1.2.3 becomes 1\.2\.3, which "1x2y3"
    // does not match. The anchor at the start rejects any text printed ahead of the version.
    const QString versionLine =
        QStringLiteral("^Tabrino %1\n$").arg(QRegularExpression::escape(version));
    // The \S* admits a path before the program's name. A dot does not match a line feed, so
    // (.|\n)* is needed to reach "--version" on a later line of the help.
    const QString help = QStringLiteral(R"(^Usage: \S*tabrino \[options\]\n(.|\n)*--version)");
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << versionLine;
    QTest::newRow("-v") << QStringList{QStringLiteral("-v")} << versionLine;
    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << help;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << help;
    // Qt's own options are words: "-reverse" holds a v and "-stylesheet" an h, yet they ask
    // for neither the version nor the help.
    QTest::newRow("--help after Qt's options")
        << QStringList{QStringLiteral("-reverse"), QStringLiteral("-stylesheet"),
                       QStringLiteral("x.qss"), QStringLiteral("--help")}
        << help;
}

void CommandLineTest::answersWithoutADisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    // A program that tried to open a display before looking at these options would fail here,
    // since the environment offers none.
    const Outcome outcome = Run(arguments, WithoutDisplay());
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(QRegularExpression(expected).match(outcome.out).hasMatch(), qPrintable(outcome.out));
}

void CommandLineTest::withNoDisplayItSaysSoInOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no arguments") << QStringList{};
    QTest::newRow("Qt's options that hold an h and a v") << QStringList{
        QStringLiteral("-reverse"), QStringLiteral("-stylesheet"), QStringLiteral("x.qss")};
    // A platform given on the command line takes precedence over QT_QPA_PLATFORM, so this row asks
    // for X11 itself while DISPLAY is unset.
    QTest::newRow("the X11 platform asked for")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")};
}

// The complaint belongs on standard error with status 1, and standard output stays empty, so that
// a script reading the output does not take the message for a result.
void CommandLineTest::withNoDisplayItSaysSoInOneLine() {
    QFETCH(QStringList, arguments);
    const Outcome outcome = Run(arguments, WithoutDisplay());
    QVERIFY2(!outcome.crashed, qPrintable(outcome.err));
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY(outcome.out.isEmpty());
    // The message ends in a line feed, after which split would give one more, empty part: "a\n"
    // gives "a" and "". Leaving out empty parts makes the count that of the lines with text.
    const QStringList lines = outcome.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("tabrino: no display could be opened")),
             qPrintable(lines.first()));
    QVERIFY(lines.first().contains(QLatin1String("DISPLAY")));
    QVERIFY(lines.first().contains(QLatin1String("WAYLAND_DISPLAY")));
}

// An option the program does not know is named once the display has been reached, and the
// program ends there: with the font configuration still being read on its own thread, which the
// early end must neither wait on without end nor crash on.
void CommandLineTest::anUnknownOptionIsNamedAndEndsTheProgram() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform needs no server, so the program gets past opening its display and
    // reaches the check of its options on any machine.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // How far the font thread has come when the program ends differs from run to run; five runs
    // give a crash or a hang that depends on the timing more chances to show.
    for (int run = 0; run < 5; ++run) {
        const Outcome outcome = Run({QStringLiteral("--no-such-option")}, env);
        QVERIFY2(!outcome.crashed, qPrintable(outcome.err));
        QCOMPARE(outcome.exitCode, 1);
        QVERIFY2(outcome.err.contains(QLatin1String("Unknown option 'no-such-option'")),
                 qPrintable(outcome.err));
    }
}

// The columns platform, display and wayland become environment variables of the child, arguments
// its command line. The column named holds the display in double quotes, just as the message must
// print it.
void CommandLineTest::aDisplayThatCannotBeOpenedIsNamedInOneLine_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    // Display 1987 has no server on this machine (checked below).
    QTest::newRow("DISPLAY, default platform") << QString() << QStringLiteral(":1987") << QString()
                                               << QStringList{} << QStringLiteral("\":1987\"");
    QTest::newRow("DISPLAY, -platform xcb")
        << QString() << QStringLiteral(":1987") << QString()
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
        << QStringLiteral("\":1987\"");
    QTest::newRow("WAYLAND_DISPLAY without a compositor")
        << QStringLiteral("wayland") << QString() << QStringLiteral("tabrino-no-such-compositor")
        << QStringList{} << QStringLiteral("\"tabrino-no-such-compositor\"");
}

// A display named that nothing answers on: one line that names it, and status 1, not Qt's
// several lines and its abort.
void CommandLineTest::aDisplayThatCannotBeOpenedIsNamedInOneLine() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // A local X server for display N listens on the socket /tmp/.X11-unix/XN. If one existed for
    // 1987, the program could connect to it and the rows would test something else.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X1987")));
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // Qt warns on standard error about a runtime directory that is not the user's alone (mode
    // 0700). Such a warning would be a second line and break the count below.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Starting from an environment without displays means that just the variable a row fills in is
    // set; an empty column leaves its variable unset.
    QProcessEnvironment env = WithoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    // A Wayland socket name is looked up in XDG_RUNTIME_DIR. A fresh directory holds no socket, so
    // no compositor of the running desktop can answer.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    if (!wayland.isEmpty()) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    }
    const Outcome outcome = Run(arguments, env);
    QVERIFY2(!outcome.crashed, qPrintable(outcome.err));
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = outcome.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(outcome.err));
    QVERIFY2(lines.first().startsWith(QLatin1String("tabrino: no display could be opened")),
             qPrintable(lines.first()));
    QVERIFY2(lines.first().contains(named), qPrintable(lines.first()));
}

// --help-all promises Qt's own options too, and lists them.
void CommandLineTest::helpAllListsQtsOwnOptions() {
    // This too runs without a display, so the list must be printed before the program tries to
    // open one.
    const Outcome outcome = Run({QStringLiteral("--help-all")}, WithoutDisplay());
    QCOMPARE(outcome.exitCode, 0);
    for (const char* option : {"--help-all", "-platform NAME", "-display NAME", "-style NAME",
                               "-stylesheet FILE", "-reverse"}) {
        // The option itself is the failure message, so the log shows which one the help lacks.
        QVERIFY2(outcome.out.contains(QLatin1String(option)), option);
    }
}

// --help speaks the user's language, as the windows do.
void CommandLineTest::helpIsInTheUsersLanguage() {
    QProcessEnvironment env = WithoutDisplay();
    // LC_ALL and LC_MESSAGES outrank LANG; left over from the test run, they could choose another
    // language than the German set below.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const Outcome outcome = Run({QStringLiteral("--help")}, env);
    QCOMPARE(outcome.exitCode, 0);
    // The German text must be there and its English counterpart gone: a help text printed in both
    // languages would pass the first check alone.
    QVERIFY2(outcome.out.contains(QStringLiteral("Druckt Etiketten")), qPrintable(outcome.out));
    QVERIFY2(!outcome.out.contains(QStringLiteral("Prints labels")), qPrintable(outcome.out));
}

// The guiless main makes a QCoreApplication, so the test program itself runs on a machine without
// a display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_CommandLine.moc"
