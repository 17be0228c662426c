#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/PageSetups.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printerconfig/DeviceString.h"
#include "support/CupsScheduler.h"
#include "support/HeldModules.h"
#include "support/TestEnvironment.h"
#include "support/TestServices.h"

using namespace tabrino;

// The default printer and driver loads against a private scheduler.
class TestCupsDefaultPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void defaultPrinterGivesQueueDriverAndDeviceUri();
    void changeOfDefaultIsPickedUpByTheNextRead();
    void noDefaultGivesEmptyString();
    void printerEnvironmentVariableIsHonoured();
    void theUsersOwnDefaultIsHonoured_data();
    void theUsersOwnDefaultIsHonoured();
    void queueNameWithCommaKeepsThreeFields_data();
    void queueNameWithCommaKeepsThreeFields();
    void portShowsNoPassword();
    void userInfoIsTakenOutWhereverItIs_data();
    void userInfoIsTakenOutWhereverItIs();
    void loadOpensTheQueuesDriverDescription();
    void loadFails_data();
    void loadFails();
    void stoppedSchedulerGivesEmptyStringAndReturns();
    void schedulerThatDoesNotAnswerGivesEmptyStringAndReturns();
    void profileReadKeepsTheWholeEntry_data();
    void profileReadKeepsTheWholeEntry();
    void otherProfileEntriesGiveTheDefault();

private:
    QString Device();

    test::CupsScheduler cups_;
    PageSetups setups_;
    PrinterDescriptions descriptions_;
    CupsSystemImports imports_{setups_, descriptions_};
};

void TestCupsDefaultPrinter::initTestCase() {
    if (!cups_.Start()) {
        TABRINO_SKIP_OR_FAIL(cups_.Error());
    }
}

void TestCupsDefaultPrinter::init() {
    if (!cups_.Running()) {
        QVERIFY(cups_.Restart());
    }
    QVERIFY(cups_.SetDefault(test::CupsScheduler::Queue()));
    qunsetenv("PRINTER");
}

QString TestCupsDefaultPrinter::Device() {
    return GetPrinterDevice(imports_);
}

void TestCupsDefaultPrinter::defaultPrinterGivesQueueDriverAndDeviceUri() {
    const QString device = Device();
    QCOMPARE(GetDeviceName(device), test::CupsScheduler::Queue());
    QCOMPARE(GetDeviceDriver(device), test::CupsScheduler::Queue());
    QCOMPARE(GetDevicePort(device), QStringLiteral("file:///dev/null"));
}

void TestCupsDefaultPrinter::changeOfDefaultIsPickedUpByTheNextRead() {
    QVERIFY(cups_.AddQueue(QStringLiteral("Second"), QStringLiteral("file:///dev/zero")));
    QCOMPARE(GetDeviceName(Device()), test::CupsScheduler::Queue());
    QVERIFY(cups_.SetDefault(QStringLiteral("Second")));
    const QString device = Device();
    QCOMPARE(GetDeviceName(device), QStringLiteral("Second"));
    QCOMPARE(GetDevicePort(device), QStringLiteral("file:///dev/zero"));
    QVERIFY(cups_.DeleteQueue(QStringLiteral("Second")));
}

void TestCupsDefaultPrinter::noDefaultGivesEmptyString() {
    QVERIFY(cups_.AddQueue(QStringLiteral("Gone")));
    QVERIFY(cups_.SetDefault(QStringLiteral("Gone")));
    QVERIFY(cups_.DeleteQueue(QStringLiteral("Gone")));
    QCOMPARE(Device(), QString());
    // The scheduler answered: there is no default, which is not the same as no answer.
    QCOMPARE(imports_.LastError(), SystemImports::Error::FileNotFound);
    // Configure Printer then opens nothing and holds no module.
    bool dialogShown = false;
    QTimer::singleShot(0, [&dialogShown] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialogShown = true;
            dialog->close();
        }
    });
    QWidget window;
    test::TestServices outside;
    outside.With(imports_);
    ConfigurePrinter(&window, outside.Services());
    QCoreApplication::processEvents();
    QVERIFY(!dialogShown);
    QCOMPARE(test::HeldModules(imports_), 0);
}

void TestCupsDefaultPrinter::printerEnvironmentVariableIsHonoured() {
    QVERIFY(cups_.AddQueue(QStringLiteral("Chosen")));
    qputenv("PRINTER", "Chosen");
    const QString device = Device();
    qunsetenv("PRINTER");
    QCOMPARE(GetDeviceName(device), QStringLiteral("Chosen"));
    QVERIFY(cups_.DeleteQueue(QStringLiteral("Chosen")));
}

void TestCupsDefaultPrinter::theUsersOwnDefaultIsHonoured_data() {
    QTest::addColumn<QByteArray>("userOptions");    // ~/.cups/lpoptions
    QTest::addColumn<QByteArray>("systemOptions");  // the system's lpoptions
    QTest::addColumn<QByteArray>("lpdest");
    QTest::addColumn<QByteArray>("printerVariable");  // PRINTER
    QTest::addColumn<QString>("printer");             // "": no default
    const QString queue = test::CupsScheduler::Queue();
    const QByteArray none;
    QTest::newRow("the user's lpoptions")
        << QByteArray("Dest Other x=1\nDefault Chosen\n") << none << none << none << "Chosen";
    QTest::newRow("an instance of it")
        << QByteArray("default Chosen/draft sides=one-sided\n") << none << none << none << "Chosen";
    QTest::newRow("the system's lpoptions")
        << none << QByteArray("Default Chosen\n") << none << none << "Chosen";
    QTest::newRow("the user's over the system's")
        << QByteArray("Default Chosen\n") << QByteArray("Default Other\n") << none << none
        << "Chosen";
    QTest::newRow("LPDEST over lpoptions")
        << QByteArray("Default Other\n") << none << QByteArray("Chosen") << none << "Chosen";
    QTest::newRow("PRINTER over lpoptions")
        << QByteArray("Default Other\n") << none << none << QByteArray("Chosen") << "Chosen";
    QTest::newRow("LPDEST over PRINTER")
        << none << none << QByteArray("Chosen") << QByteArray("Other") << "Chosen";
    // "lp" is what login scripts set for the traditional default: it names no printer.
    QTest::newRow("PRINTER=lp leaves the lpoptions default")
        << QByteArray("Default Chosen\n") << none << none << QByteArray("lp") << "Chosen";
    QTest::newRow("PRINTER=lp leaves the scheduler's default")
        << none << none << none << QByteArray("lp") << queue;
    QTest::newRow("lpoptions without a default")
        << QByteArray("Dest Chosen x=1\n") << none << none << none << queue;
    QTest::newRow("a default the scheduler lacks")
        << QByteArray("Default Missing\n") << none << none << none << "";
}

void TestCupsDefaultPrinter::theUsersOwnDefaultIsHonoured() {
    QFETCH(QByteArray, userOptions);
    QFETCH(QByteArray, systemOptions);
    QFETCH(QByteArray, lpdest);
    QFETCH(QByteArray, printerVariable);
    QFETCH(QString, printer);
    QVERIFY(cups_.AddQueue(QStringLiteral("Chosen")));
    QVERIFY(cups_.AddQueue(QStringLiteral("Other")));
    QTemporaryDir system;
    const QString userFile = qEnvironmentVariable("HOME") + QStringLiteral("/.cups/lpoptions");
    QVERIFY(QDir().mkpath(QFileInfo(userFile).path()));
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) >= 0;
    };
    QVERIFY(write(userFile, userOptions));
    QVERIFY(write(system.filePath(QStringLiteral("lpoptions")), systemOptions));
    qputenv("CUPS_SERVERROOT", QFile::encodeName(system.path()));
    if (!lpdest.isEmpty()) {
        qputenv("LPDEST", lpdest);
    }
    if (!printerVariable.isEmpty()) {
        qputenv("PRINTER", printerVariable);
    }
    const QString device = Device();
    const SystemImports::Error error = imports_.LastError();
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    qunsetenv("CUPS_SERVERROOT");
    QFile::remove(userFile);
    QVERIFY(cups_.DeleteQueue(QStringLiteral("Chosen")));
    QVERIFY(cups_.DeleteQueue(QStringLiteral("Other")));
    QCOMPARE(GetDeviceName(device), printer);
    QCOMPARE(error,
             printer.isEmpty() ? SystemImports::Error::FileNotFound : SystemImports::Error::None);
}

void TestCupsDefaultPrinter::queueNameWithCommaKeepsThreeFields_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("field");
    QTest::newRow("comma") << "Label,One"
                           << "Label%2COne";
    QTest::newRow("percent") << "Label%One"
                             << "Label%25One";
    QTest::newRow("looks encoded") << "Label%2COne"
                                   << "Label%252COne";
}

void TestCupsDefaultPrinter::queueNameWithCommaKeepsThreeFields() {
    QFETCH(QString, queue);
    QFETCH(QString, field);
    QVERIFY(cups_.AddQueue(queue));
    QVERIFY(cups_.SetDefault(queue));
    const QString device = Device();
    QVERIFY(IsCompleteDevice(device));
    QCOMPARE(GetDeviceName(device), field);
    QCOMPARE(GetDeviceDriver(device), field);
    QCOMPARE(GetDevicePort(device), QStringLiteral("file:///dev/null"));
    QCOMPARE(CupsSystemImports::QueueForDriverField(field), queue);
    const int module = imports_.LoadLibrary(field + QStringLiteral(".drv"));
    QVERIFY(module >= 32);
    imports_.FreeLibrary(module);
    QVERIFY(cups_.DeleteQueue(queue));
}

void TestCupsDefaultPrinter::portShowsNoPassword() {
    QVERIFY(cups_.AddQueue(QStringLiteral("Remote"),
                           QStringLiteral("ipp://user:secret@127.0.0.1:9/printers/remote")));
    QVERIFY(cups_.SetDefault(QStringLiteral("Remote")));
    const QString port = GetDevicePort(Device());
    QVERIFY(cups_.DeleteQueue(QStringLiteral("Remote")));
    QVERIFY2(port.startsWith(QStringLiteral("ipp://")), qPrintable(port));
    QVERIFY2(port.endsWith(QStringLiteral("127.0.0.1:9/printers/remote")), qPrintable(port));
    QVERIFY2(!port.contains(QStringLiteral("secret")), qPrintable(port));
}

void TestCupsDefaultPrinter::userInfoIsTakenOutWhereverItIs_data() {
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << "ipp://host/printers/q"
                          << "ipp://host/printers/q";
    QTest::newRow("user and password") << "ipp://user:secret@host:631/q"
                                       << "ipp://host:631/q";
    QTest::newRow("user alone") << "smb://user@server/share"
                                << "smb://server/share";
    QTest::newRow("wrapped by another backend") << "beh:/1/3/5/ipp://user:secret@host/q"
                                                << "beh:/1/3/5/ipp://host/q";
    QTest::newRow("both levels") << "proxy://a:b@relay/ipp://user:secret@host/q"
                                 << "proxy://relay/ipp://host/q";
    QTest::newRow("an @ in the path stays") << "ipp://host/printers/a@b"
                                            << "ipp://host/printers/a@b";
    QTest::newRow("an @ in the password") << "ipp://user:se@cret@host/q"
                                          << "ipp://host/q";
    QTest::newRow("a file") << "file:///dev/null"
                            << "file:///dev/null";
    QTest::newRow("nothing after the user info") << "ipp://user:secret@"
                                                 << "ipp://";
}

void TestCupsDefaultPrinter::userInfoIsTakenOutWhereverItIs() {
    QFETCH(QString, uri);
    QFETCH(QString, shown);
    QCOMPARE(WithoutUserInfo(uri), shown);
}

void TestCupsDefaultPrinter::loadOpensTheQueuesDriverDescription() {
    const int module = imports_.LoadLibrary(GetDeviceDriver(Device()) + QStringLiteral(".drv"));
    QVERIFY2(module >= 32, qPrintable(QString::number(module)));
    QCOMPARE(test::HeldModules(imports_), 1);
    const int second = imports_.LoadLibrary(test::CupsScheduler::Queue() + QStringLiteral(".drv"));
    QVERIFY(second >= 32);
    QVERIFY(second != module);
    imports_.FreeLibrary(module);
    imports_.FreeLibrary(second);
    QCOMPARE(test::HeldModules(imports_), 0);
    // A freed module has no dialog any more.
    QWidget window;
    QVERIFY(imports_.agDeviceMode(&window, module, test::CupsScheduler::Queue(), QString(), {}) <
            0);
}

void TestCupsDefaultPrinter::loadFails_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("unknown queue") << "NoSuchQueue.drv";
    QTest::newRow("not a driver name") << (test::CupsScheduler::Queue() + ".dll");
    QTest::newRow("no name") << ".drv";
    QTest::newRow("a path") << "../../etc/passwd.drv";
    QTest::newRow("an absolute path") << "/tmp/x.drv";
}

void TestCupsDefaultPrinter::loadFails() {
    QFETCH(QString, fileName);
    QVERIFY(imports_.LoadLibrary(fileName) < 32);
    QCOMPARE(test::HeldModules(imports_), 0);
    QCOMPARE(imports_.LastError(), SystemImports::Error::FileNotFound);
}

void TestCupsDefaultPrinter::stoppedSchedulerGivesEmptyStringAndReturns() {
    QVERIFY(cups_.Stop());
    QCOMPARE(Device(), QString());
    // Refused at once, and told so: not a wait that ran out.
    QCOMPARE(imports_.LastError(), SystemImports::Error::ConnectionRefused);
    QVERIFY(imports_.LoadLibrary(test::CupsScheduler::Queue() + QStringLiteral(".drv")) < 32);
    QCOMPARE(imports_.LastError(), SystemImports::Error::ConnectionRefused);
    QVERIFY(cups_.Restart());
    QCOMPARE(GetDeviceName(Device()), test::CupsScheduler::Queue());
}

void TestCupsDefaultPrinter::schedulerThatDoesNotAnswerGivesEmptyStringAndReturns() {
    // Frozen, it still takes connections but never answers: the read must give up by itself.
    cups_.Freeze();
    QElapsedTimer clock;
    clock.start();
    const QString device = Device();
    const qint64 readTook = clock.elapsed();
    const SystemImports::Error readError = imports_.LastError();
    clock.restart();
    const int module = imports_.LoadLibrary(test::CupsScheduler::Queue() + QStringLiteral(".drv"));
    const qint64 loadTook = clock.elapsed();
    const SystemImports::Error loadError = imports_.LastError();
    cups_.Thaw();
    QCOMPARE(device, QString());
    QCOMPARE(readError, SystemImports::Error::Timeout);
    QVERIFY(module < 32);
    QCOMPARE(loadError, SystemImports::Error::Timeout);
    qInfo("a frozen scheduler's read returned after %lld ms, a load after %lld ms", readTook,
          loadTook);
}

void TestCupsDefaultPrinter::profileReadKeepsTheWholeEntry_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("size");
    QTest::newRow("fits") << "abc" << 4;
    QTest::newRow("longer than the size") << "abcdef" << 4;
    QTest::newRow("two-byte characters") << "abäää" << 4;
    QTest::newRow("four-byte character") << "a😀" << 2;
    QTest::newRow("longer than the buffer") << QString(300, QChar(0x20AC)) << 127;
}

// A CUPS entry has no 126-byte bound: the buffer grows to hold it, and it ends in a NUL.
void TestCupsDefaultPrinter::profileReadKeepsTheWholeEntry() {
    QFETCH(QString, value);
    QFETCH(int, size);
    QByteArray buffer(128, 'x');
    const int count = imports_.GetProfileString(QStringLiteral("nowhere"), QStringLiteral("none"),
                                                value, buffer, size);
    QCOMPARE(count, value.toUtf8().size());
    QCOMPARE(buffer.at(count), '\0');
    QCOMPARE(imports_.agGetStringFromLPSTR(buffer), value);
}

void TestCupsDefaultPrinter::otherProfileEntriesGiveTheDefault() {
    QByteArray buffer(128, '\0');
    imports_.GetProfileString(QStringLiteral("WINDOWS"), QStringLiteral("OTHER"),
                              QStringLiteral("fallback"), buffer, 127);
    QCOMPARE(imports_.agGetStringFromLPSTR(buffer), QStringLiteral("fallback"));
    // The entry's names are matched as the profile matches them, whatever their case.
    imports_.GetProfileString(QStringLiteral("windows"), QStringLiteral("device"), QString(),
                              buffer, 127);
    QCOMPARE(GetDeviceName(imports_.agGetStringFromLPSTR(buffer)), test::CupsScheduler::Queue());
}

QTEST_MAIN(TestCupsDefaultPrinter)
#include "test_CupsDefaultPrinter.moc"
