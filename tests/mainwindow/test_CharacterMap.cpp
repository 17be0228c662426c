/*
 * Tests the command that starts a character map: it tries known programs in a fixed order, starts
 * the first that will start, does not wait for it, and beeps and shows a message if there is none.
 * Most tests run the real process starter against small shell scripts, found through a PATH the
 * test has set, which report back through files in a temporary folder. The last test scripts the
 * starter instead and reads which programs were asked for. The scripts and PATH must be in place
 * before the command is given.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <deque>

#include "app/MainWindowCommands.h"
#include "mainwindow/CharacterMap.h"
#include "platform/desktop/ProcessStarter.h"
#include "support/MainWindowFixture.h"
#include "support/MessagesDouble.h"

using namespace tabrino;
using tabrino::test::CountingBell;
using tabrino::test::MainWindowFixture;
using tabrino::test::RecordedMessages;
using tabrino::test::ScriptedStarter;

namespace {

// A folder of stand-in character maps. Each one, when run, adds its name to the mark file, then
// waits until the test releases it (at most about 20 seconds) and notes how it ended.
class StandIns {
public:
    // A failed check here only leaves the constructor; the test is marked as failed but goes on.
    StandIns() { QVERIFY(folder_.isValid()); }

    QString Folder() const { return folder_.path(); }
    QString MarkFile() const { return folder_.filePath(QStringLiteral("mark")); }
    QString DoneFile() const { return folder_.filePath(QStringLiteral("done")); }

    // Without the execute permission the file is there under the right name but cannot be run,
    // which is how a test sets up a program that must be passed over.
    void Add(const QString& name, bool executable = true) {
        // Quoted for the shell, so that a space in the folder's path does not split it; the script
        // then has '/folder'/mark, which the shell joins into one word.
        const QString dir = QLatin1Char('\'') + folder_.path() + QLatin1Char('\'');
        const QString script = QStringLiteral(
                                   "#!/bin/sh\n"
                                   "echo \"${0##*/}\" >> %1/mark\n"
                                   "i=0\n"
                                   "while [ ! -e %1/release ] && [ $i -lt 400 ]; do\n"
                                   "  /bin/sleep 0.05; i=$((i+1))\n"
                                   "done\n"
                                   "if [ -e %1/release ]; then echo released >> %1/done;\n"
                                   "else echo gave-up >> %1/done; fi\n")
                                   .arg(dir);
        QFile file(folder_.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(script.toUtf8());
        // Closed before anyone runs it: the text must be written out, and Linux refuses to execute
        // a file that is still open for writing.
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable) {
            permissions |= QFile::ExeOwner;
        }
        QVERIFY(file.setPermissions(permissions));
    }

    void Release() {
        QFile file(folder_.filePath(QStringLiteral("release")));
        (void)file.open(QIODevice::WriteOnly);
    }

    // Gives an empty string for a file that is not there yet, so a test can poll it before the
    // script has written anything.
    static QString Read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

private:
    QTemporaryDir folder_;
};

// PATH as a test sets it, restored afterwards.
class PathSetting {
public:
    // The old value is saved in the initialiser, before the body overwrites it.
    explicit PathSetting(const QString& path) : saved_(qgetenv("PATH")) {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~PathSetting() { qputenv("PATH", saved_); }

private:
    QByteArray saved_;
};

// Both services are taken by reference, so a test declares them before the window. The bell is the
// fixture's own.
struct CharmapFixture : MainWindowFixture {
    CharmapFixture(ProcessStarter& starter, RecordedMessages& messages)
        : MainWindowFixture([&starter, &messages](test::TestServices& with) {
              with.With(starter).With(messages);
          }) {
        ConnectCommands();
    }
    QPushButton& CharmapButton() { return form->Elements().cmdCharmap; }
};

}  // namespace

class CharacterMapTest : public QObject {
    Q_OBJECT
private slots:
    void startsTheFirstOneFoundWithoutWaiting();
    void takesTheFirstThatIsThere_data();
    void takesTheFirstThatIsThere();
    void everyChoiceStartsANewOne();
    void noneFoundBeepsTellsWhichPackagesAndGoesOn();
    void aProgramThatWillNotStartGivesWayToTheNext_data();
    void aProgramThatWillNotStartGivesWayToTheNext();
};

void CharacterMapTest::startsTheFirstOneFoundWithoutWaiting() {
    StandIns standIns;
    // With every known program present, only the order of the list decides which one starts.
    for (const QString& name : CharacterMapPrograms()) {
        standIns.Add(name);
    }
    auto release = qScopeGuard([&] { standIns.Release(); });
    // The test's folder goes in front, so its scripts are found before any character map installed
    // on the machine.
    PathSetting path(standIns.Folder() + QLatin1Char(':') +
                     QString::fromLocal8Bit(qgetenv("PATH")));
    SystemProcessStarter starter;
    RecordedMessages messages;
    CharmapFixture window(starter, messages);

    QTest::mouseClick(&window.CharmapButton(), Qt::LeftButton);
    // Had the command waited, the stand-in would have given up and finished by now.
    QVERIFY(!QFile::exists(standIns.DoneFile()));
    // Another process writes the mark, so it is polled. The exact text also shows that no second
    // program has been started.
    QTRY_COMPARE_WITH_TIMEOUT(StandIns::Read(standIns.MarkFile()), QStringLiteral("gucharmap\n"),
                              15000);
    QCOMPARE(window.bell.beeps, 0);
    QVERIFY(messages.told.isEmpty());
    standIns.Release();
    QTRY_COMPARE_WITH_TIMEOUT(StandIns::Read(standIns.DoneFile()), QStringLiteral("released\n"),
                              15000);
}

void CharacterMapTest::takesTheFirstThatIsThere_data() {
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("notExecutable");
    QTest::addColumn<QString>("started");
    QTest::newRow("all three") << QStringList{"gucharmap", "gnome-characters", "kcharselect"}
                               << QStringList{} << "gucharmap";
    QTest::newRow("no gucharmap") << QStringList{"gnome-characters", "kcharselect"} << QStringList{}
                                  << "gnome-characters";
    QTest::newRow("only kcharselect")
        << QStringList{"kcharselect"} << QStringList{} << "kcharselect";
    // The gucharmap file exists here but must count as absent.
    QTest::newRow("gucharmap not executable")
        << QStringList{"kcharselect"} << QStringList{"gucharmap"} << "kcharselect";
}

void CharacterMapTest::takesTheFirstThatIsThere() {
    QFETCH(QStringList, present);
    QFETCH(QStringList, notExecutable);
    QFETCH(QString, started);
    StandIns standIns;
    standIns.Release();  // they end at once
    for (const QString& name : present) {
        standIns.Add(name);
    }
    for (const QString& name : notExecutable) {
        standIns.Add(name, false);
    }
    // PATH is this folder alone, so a character map installed on the machine cannot stand in for
    // one the row leaves out.
    PathSetting path(standIns.Folder());
    SystemProcessStarter starter;
    CountingBell bell;
    RecordedMessages messages;
    // Called directly, without a main window, as only the choice of the program matters here.
    StartCharacterMap(starter, bell, messages, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(StandIns::Read(standIns.MarkFile()), started + QLatin1Char('\n'),
                              15000);
    QCOMPARE(bell.beeps, 0);
    QVERIFY(messages.told.isEmpty());
}

void CharacterMapTest::everyChoiceStartsANewOne() {
    StandIns standIns;
    standIns.Release();
    standIns.Add(QStringLiteral("gucharmap"));
    PathSetting path(standIns.Folder());
    SystemProcessStarter starter;
    RecordedMessages messages;
    CharmapFixture window(starter, messages);

    QTest::mouseClick(&window.CharmapButton(), Qt::LeftButton);
    window.form->Elements().mnuCharMap.trigger();
    QLineEdit& line = window.form->Line(2).Field();
    line.setFocus(Qt::MouseFocusReason);
    QTest::keyClick(&line, Qt::Key_M, Qt::ControlModifier);
    QTest::keyClick(&line, Qt::Key_M, Qt::AltModifier);  // presses the button
    QTRY_COMPARE_WITH_TIMEOUT(StandIns::Read(standIns.MarkFile()),
                              QStringLiteral("gucharmap\n").repeated(4), 15000);
    // Neither shortcut may leave a letter in the line.
    QVERIFY(line.text().isEmpty());
    QCOMPARE(window.bell.beeps, 0);
}

void CharacterMapTest::noneFoundBeepsTellsWhichPackagesAndGoesOn() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    // An empty folder as the whole PATH, so none of the programs can be found.
    PathSetting path(empty.path());
    SystemProcessStarter starter;
    RecordedMessages messages;
    CharmapFixture window(starter, messages);
    QLineEdit& line = window.form->Line(0).Field();
    QTest::keyClicks(&line, QStringLiteral("Games"));

    QTest::mouseClick(&window.CharmapButton(), Qt::LeftButton);
    QCOMPARE(window.bell.beeps, 1);
    QCOMPARE(messages.told.size(), 1);
    const RecordedMessages::Message& told = messages.told.first();
    QCOMPARE(told.title, QStringLiteral("Character Map"));
    QVERIFY2(told.text.startsWith(QStringLiteral("No character map was found.")),
             qPrintable(told.text));
    for (const char* package : {"gucharmap", "gnome-characters", "kcharselect"}) {
        QVERIFY2(told.text.contains(QLatin1String(package)), package);
    }
    // The second try must beep and tell again; the first failure is not remembered.
    window.form->Elements().mnuCharMap.trigger();
    QCOMPARE(window.bell.beeps, 2);
    QCOMPARE(messages.told.size(), 2);

    QVERIFY(window.form->isVisible());
    // The click moved the focus to the button. With the mouse as the reason, the line does not
    // select its text on getting the focus, so the next keys add to "Games" instead of replacing
    // it.
    line.setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(&line, QStringLiteral(" 2"));
    QCOMPARE(line.text(), QStringLiteral("Games 2"));
}

void CharacterMapTest::aProgramThatWillNotStartGivesWayToTheNext_data() {
    QTest::addColumn<QStringList>("startable");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("beeps");  // and as many messages
    // kcharselect could start too but must not be asked, since the first one did.
    QTest::newRow("first starts") << QStringList{"gucharmap", "kcharselect"}
                                  << QStringList{"gucharmap"} << 0;
    QTest::newRow("second starts")
        << QStringList{"gnome-characters"} << QStringList{"gucharmap", "gnome-characters"} << 0;
    QTest::newRow("none starts") << QStringList{}
                                 << QStringList{"gucharmap", "gnome-characters", "kcharselect"}
                                 << 1;
}

void CharacterMapTest::aProgramThatWillNotStartGivesWayToTheNext() {
    QFETCH(QStringList, startable);
    QFETCH(QStringList, asked);
    QFETCH(int, beeps);
    ScriptedStarter starter;
    starter.startable = startable;
    CountingBell bell;
    RecordedMessages messages;
    StartCharacterMap(starter, bell, messages, nullptr);
    // The list shows both the order of the attempts and that they stop at the first success.
    QCOMPARE(starter.asked, asked);
    QCOMPARE(bell.beeps, beeps);
    // One message goes with one beep, however many programs were tried: three failures still give
    // one of each.
    QCOMPARE(messages.told.size(), beeps);
}

QTEST_MAIN(CharacterMapTest)
#include "test_CharacterMap.moc"
