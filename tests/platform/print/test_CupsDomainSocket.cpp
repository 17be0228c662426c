#include <QFile>
#include <QTest>

#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/PageSetups.h"
#include "printerconfig/DeviceString.h"
#include "support/CupsScheduler.h"
#include "support/TestEnvironment.h"

using namespace tabrino;

// CUPS_SERVER may name the scheduler's local socket instead of a host; libcups reads it once,
// so this has a test program of its own.
class TestCupsDomainSocket : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultPrinterThroughTheLocalSocket();
    void missingSocketGivesEmptyString();

private:
    test::CupsScheduler cups_;
};

void TestCupsDomainSocket::initTestCase() {
    if (!cups_.Start()) {
        TABRINO_SKIP_OR_FAIL(cups_.Error());
    }
    qputenv("CUPS_SERVER", QFile::encodeName(cups_.DomainSocket()));
}

void TestCupsDomainSocket::defaultPrinterThroughTheLocalSocket() {
    PageSetups setups;
    PrinterDescriptions descriptions;
    CupsSystemImports imports(setups, descriptions);
    const QString device = GetPrinterDevice(imports);
    QCOMPARE(GetDeviceName(device), test::CupsScheduler::Queue());
    QCOMPARE(GetDevicePort(device), QStringLiteral("file:///dev/null"));
    const int module = imports.LoadLibrary(GetDeviceDriver(device) + QStringLiteral(".drv"));
    QVERIFY(module >= 32);
    imports.FreeLibrary(module);
}

void TestCupsDomainSocket::missingSocketGivesEmptyString() {
    QVERIFY(cups_.Stop());
    PageSetups setups;
    PrinterDescriptions descriptions;
    CupsSystemImports imports(setups, descriptions);
    QCOMPARE(GetPrinterDevice(imports), QString());
    QVERIFY(cups_.Restart());
}

QTEST_MAIN(TestCupsDomainSocket)
#include "test_CupsDomainSocket.moc"
