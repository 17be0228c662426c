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

// Runs the built program as a child process in prepared environments and checks its exit status,
// standard output and standard error. WithoutDisplay strips the display variables,
// WithDisplayThatFails builds on that result to name a dead display, and Run turns one launch into
// an Outcome that the tests compare. The tests expect status 0 for an answered option, 1 when no
// display can be opened and 2 for a command line that is refused. Run depends on the program path
// that initTestCase stores, so that slot has to come first.
struct Outcome {
    // Stays -1 when the child does not finish in time. The tests expect 0, 1 or 2, so a timeout
    // fails the comparison even though crashed is still false.
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// The project version as the build states it.
QString ProjectVersion() {
    QFile cmake(QDir(qEnvironmentVariable("TABRINO_SOURCE_DIR"))
                    .filePath(QStringLiteral("CMakeLists.txt")));
    // An unreadable file gives an empty version, which answersWithoutADisplay_data turns into a
    // failure.
    if (!cmake.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Group 1 takes the digits and dots after VERSION: "project(Tabrino VERSION 1.2.3" gives
    // "1.2.3". Without a match captured(1) is empty, the same result as an unreadable file.
    const QRegularExpression project(QStringLiteral(R"(project\(Tabrino VERSION ([0-9.]+))"));
    return project.match(QString::fromUtf8(cmake.readAll())).captured(1);
}

// No X11 or Wayland display, and the default windowing system: a desktop-less session.
QProcessEnvironment WithoutDisplay() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // An empty value replaces one inherited from the test run, such as offscreen, which would need
    // no display. Qt treats an empty QT_QPA_PLATFORM as no choice made.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString());
    return env;
}

// `env` with a display named that nothing answers on: the windowing system, the X display and
// the Wayland display (each left out when empty), and a runtime folder of the user's own.
QProcessEnvironment WithDisplayThatFails(QProcessEnvironment env, const QString& platform,
                                         const QString& display, const QString& wayland,
                                         const QString& runtime) {
    // Qt warns on standard error about a runtime folder that others than its owner can enter, and
    // such a line would break the checks for exactly one line.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // Both callers pass an environment that came from WithoutDisplay, so a variable skipped here
    // is unset in the child rather than set to nothing.
    if (!display.isEmpty()) {
        env.insert(QStringLiteral("DISPLAY"), display);
    }
    if (!wayland.isEmpty()) {
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), wayland);
    }
    return env;
}

}  // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data. QFETCH
// finds a column by its name and type, so the variables in a test have to match the addColumn
// calls of its data slot.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void withNoDisplayItSaysSoInOneLine_data();
    void withNoDisplayItSaysSoInOneLine();
    void anUnknownOptionOrAStrayArgumentIsNamedInOneLine_data();
    void anUnknownOptionOrAStrayArgumentIsNamedInOneLine();
    void theStartUpLineIsInTheUsersLanguage_data();
    void theStartUpLineIsInTheUsersLanguage();
    void aDisplayThatCannotBeOpenedIsNamedInOneLine_data();
    void aDisplayThatCannotBeOpenedIsNamedInOneLine();
    void helpAllListsQtsOwnOptions();
    void helpIsInTheUsersLanguage();

private:
    Outcome Run(const QStringList& arguments, const QProcessEnvironment& env);
    // Path of the program under test, set once in initTestCase and read by each Run.
    QString program_;
};

// When initTestCase skips or fails, Qt Test leaves out the remaining slots, so Run is not reached
// with an empty path.
void CommandLineTest::initTestCase() {
    QString why;
    program_ = tabrino::test::BuiltProgram(why);
    if (program_.isEmpty()) {
        TABRINO_SKIP_OR_FAIL(why);
    }
}

// Starts the program, waits for its end and collects both output channels separately, so a test
// can require one of them to be empty. The child sees only the variables in env, not those of the
// test process.
Outcome CommandLineTest::Run(const QStringList& arguments, const QProcessEnvironment& env) {
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program_, arguments);
    Outcome outcome;
    // Also false when the program could not be started at all; both cases return the untouched
    // Outcome, with -1 and no output.
    if (!process.waitForFinished(20000)) {
        process.kill();
        // Waits for the killed child to be gone before the QProcess is destroyed, which would
        // otherwise happen with the process still running.
        process.waitForFinished(3000);
        return outcome;
    }
    // The exit code means something only after a normal exit, which is why most tests look at
    // crashed before they compare it.
    outcome.exitCode = process.exitCode();
    outcome.crashed = process.exitStatus() == QProcess::CrashExit;
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

void CommandLineTest::answersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");  // a pattern for the whole output
    const QString version = ProjectVersion();
    // Stops before any row is added: an empty version would otherwise build a pattern that fails
    // later without showing the cause.
    QVERIFY(!version.isEmpty());
    // Escaping makes the dots literal, so 1.2.3 does not also match 1x2x3. The anchors leave no
    // room for other text before or after the line.
    const QString versionLine =
        QStringLiteral("^Tabrino %1\n$").arg(QRegularExpression::escape(version));
    // \S* accepts whatever path the program was started by, and (.|\n)* crosses line ends, which a
    // plain dot does not. The help therefore has to open with the usage line and list --version
    // somewhere below it.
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
    // With no display in reach, status 0 shows that the answer does not depend on opening one.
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
    // Choosing a platform by option must lead to the same message as choosing none.
    QTest::newRow("the X11 platform asked for")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")};
}

void CommandLineTest::withNoDisplayItSaysSoInOneLine() {
    QFETCH(QStringList, arguments);
    const Outcome outcome = Run(arguments, WithoutDisplay());
    QVERIFY2(!outcome.crashed, qPrintable(outcome.err));
    QCOMPARE(outcome.exitCode, 1);
    QVERIFY(outcome.out.isEmpty());
    // The output ends in a line feed, so a plain split of "text\n" gives "text" and an empty part;
    // skipping empty parts leaves one line.
    const QStringList lines = outcome.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Has to come before the calls to first(), which need a list that is not empty.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(QLatin1String("tabrino: no display could be opened")),
             qPrintable(lines.first()));
    QVERIFY(lines.first().contains(QLatin1String("DISPLAY")));
    QVERIFY(lines.first().contains(QLatin1String("WAYLAND_DISPLAY")));
}

void CommandLineTest::anUnknownOptionOrAStrayArgumentIsNamedInOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("withDisplay");  // offscreen, or no display at all
    // Each command line is added twice, once for each environment, which makes eight rows; the
    // suffix from where keeps their names distinct.
    for (const bool withDisplay : {false, true}) {
        const char* where = withDisplay ? "offscreen" : "no display";
        QTest::addRow("--no-such-option, %s", where)
            << QStringList{QStringLiteral("--no-such-option")}
            << QStringLiteral("Unknown option 'no-such-option'") << withDisplay;
        // One dash followed by a word counts as one long option: the message must name 'bogus'
        // whole, not its first letter.
        QTest::addRow("-bogus, %s", where)
            << QStringList{QStringLiteral("-bogus")} << QStringLiteral("Unknown option 'bogus'")
            << withDisplay;
        QTest::addRow("a stray argument, %s", where)
            << QStringList{QStringLiteral("label.txt")}
            << QStringLiteral("unexpected argument \"label.txt\"") << withDisplay;
        // Qt's own options and their values are not stray arguments; what follows them is.
        QTest::addRow("a stray argument after Qt's options, %s", where)
            << QStringList{QStringLiteral("-style"), QStringLiteral("Fusion"),
                           QStringLiteral("-reverse"), QStringLiteral("--display=:0"),
                           QStringLiteral("extra")}
            << QStringLiteral("unexpected argument \"extra\"") << withDisplay;
    }
}

// An option the program does not know, or an argument it does not take, is named in one line and
// ends the program with status 2, before any display is reached: with none to reach, the answer
// is the same.
void CommandLineTest::anUnknownOptionOrAStrayArgumentIsNamedInOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    QFETCH(bool, withDisplay);
    QProcessEnvironment env = WithoutDisplay();
    // The expected messages are English. LANGUAGE could ask for another language, so it goes, and
    // LC_ALL outranks any LC_MESSAGES or LANG inherited from the test run.
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    if (withDisplay) {
        // Replaces the empty value set by WithoutDisplay. The offscreen platform starts without a
        // display server, so here the program could go on to open its windows if it did not refuse
        // the arguments.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    const Outcome outcome = Run(arguments, env);
    QVERIFY2(!outcome.crashed, qPrintable(outcome.err));
    QCOMPARE(outcome.exitCode, 2);
    QVERIFY(outcome.out.isEmpty());
    const QStringList lines = outcome.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(outcome.err));
    // Only the start is compared, so the program may add a hint after the named option or
    // argument.
    QVERIFY2(lines.first().startsWith(QStringLiteral("tabrino: ") + named),
             qPrintable(outcome.err));
}

void CommandLineTest::aDisplayThatCannotBeOpenedIsNamedInOneLine_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    // Display 1987 has no server on this machine (checked below).
    QTest::newRow("DISPLAY, default platform") << QString() << QStringLiteral(":1987") << QString()
                                               << QStringList{} << QStringLiteral("\":1987\"");
    // The platform comes from the command line while QT_QPA_PLATFORM stays empty; the message must
    // still name the display, not the platform.
    QTest::newRow("DISPLAY, -platform xcb")
        << QString() << QStringLiteral(":1987") << QString()
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb")}
        << QStringLiteral("\":1987\"");
    QTest::newRow("WAYLAND_DISPLAY without a compositor")
        << QStringLiteral("wayland") << QString() << QStringLiteral("tabrino-no-such-compositor")
        << QStringList{} << QStringLiteral("\"tabrino-no-such-compositor\"");
    // A display is named as well, yet the message must name the platform, since that is what
    // cannot be loaded.
    QTest::newRow("a platform Qt does not have")
        << QStringLiteral("tabrino-no-such-platform") << QStringLiteral(":1987") << QString()
        << QStringList{} << QStringLiteral("\"tabrino-no-such-platform\"");
}

// A display named that nothing answers on: one line that names it, and status 1, not Qt's
// several lines and its abort.
void CommandLineTest::aDisplayThatCannotBeOpenedIsNamedInOneLine() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    // An X server for display 1987 would listen on this socket. If it exists, something may answer
    // there and the rows would prove nothing.
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X1987")));
    // A Wayland name is looked up as a socket in the runtime folder, so a new, empty folder
    // guarantees that no compositor is found. The object removes the folder when it goes out of
    // scope, after Run has returned.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QProcessEnvironment env =
        WithDisplayThatFails(WithoutDisplay(), platform, display, wayland, runtime.path());
    const Outcome outcome = Run(arguments, env);
    // Qt's own abort would show up here as a crash.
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
    const Outcome outcome = Run({QStringLiteral("--help-all")}, WithoutDisplay());
    QCOMPARE(outcome.exitCode, 0);
    // Each name is searched for together with its value placeholder, and the option itself is the
    // failure message, so a failure tells which one is absent.
    for (const char* option : {"--help-all", "-platform NAME", "-display NAME", "-style NAME",
                               "-stylesheet FILE", "-reverse"}) {
        QVERIFY2(outcome.out.contains(QLatin1String(option)), option);
    }
}

// --help speaks the user's language, as the windows do.
void CommandLineTest::helpIsInTheUsersLanguage() {
    QProcessEnvironment env = WithoutDisplay();
    // LC_ALL and LC_MESSAGES outrank LANG, so an inherited value could undo the German set below.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    const Outcome outcome = Run({QStringLiteral("--help")}, env);
    QCOMPARE(outcome.exitCode, 0);
    // The German text must be there and the English one gone, so help that shows both fails too.
    QVERIFY2(outcome.out.contains(QStringLiteral("Druckt Etiketten")), qPrintable(outcome.out));
    QVERIFY2(!outcome.out.contains(QStringLiteral("Prints labels")), qPrintable(outcome.out));
}

void CommandLineTest::theStartUpLineIsInTheUsersLanguage_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("byLcAll");  // LC_ALL=de_DE.UTF-8 alone, or LANGUAGE=de and LANG
    QTest::addColumn<QString>("german");
    QTest::newRow("an X display nothing answers on")
        << QString() << QStringLiteral(":1987") << QString() << false
        << QStringLiteral("kein Display konnte geöffnet werden");
    QTest::newRow("Wayland without a compositor")
        << QStringLiteral("wayland") << QString() << QStringLiteral("tabrino-no-such-compositor")
        << false << QStringLiteral("kein Display konnte geöffnet werden");
    QTest::newRow("a platform Qt does not have")
        << QStringLiteral("tabrino-no-such-platform") << QStringLiteral(":1987") << QString()
        << false << QStringLiteral("kein Display konnte geöffnet werden");
    // With no platform and no display named, the expected sentence is worded differently from the
    // one for a display that fails.
    QTest::newRow("nothing set") << QString() << QString() << QString() << false
                                 << QStringLiteral("es ließ sich keine Anzeige öffnen");
    QTest::newRow("LC_ALL") << QString() << QStringLiteral(":1987") << QString() << true
                            << QStringLiteral("kein Display konnte geöffnet werden");
}

// The line that says no window can be shown speaks the user's language, as --help does, whether
// the program finds that out itself or Qt finds it while starting.
void CommandLineTest::theStartUpLineIsInTheUsersLanguage() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(bool, byLcAll);
    QFETCH(QString, german);
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/.X11-unix/X1987")));
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QProcessEnvironment inGerman = WithoutDisplay();
    // Clears all four locale variables first, so that only the ones set for this row choose the
    // language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        inGerman.remove(QString::fromLatin1(name));
    }
    // The true row proves that LC_ALL is enough by itself; the others use the pair LANGUAGE and
    // LANG, as a desktop session sets them.
    if (byLcAll) {
        inGerman.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    } else {
        inGerman.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
        inGerman.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    }
    const QProcessEnvironment env =
        WithDisplayThatFails(inGerman, platform, display, wayland, runtime.path());
    const Outcome outcome = Run({}, env);
    QVERIFY2(!outcome.crashed, qPrintable(outcome.err));
    QCOMPARE(outcome.exitCode, 1);
    const QStringList lines = outcome.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(outcome.err));
    QVERIFY2(lines.first().startsWith(QStringLiteral("tabrino: ") + german),
             qPrintable(lines.first()));
}

// The guiless main creates a QCoreApplication, so the test itself runs where no display exists.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_CommandLine.moc"
