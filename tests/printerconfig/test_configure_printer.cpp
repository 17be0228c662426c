/*
 * Follows ConfigurePrinter through its whole sequence against a recording double: read the default
 * printer's device string, load the driver it names, show the driver's dialog, free the driver.
 * Each early stop is checked by what is missing from the record: a malformed entry ends the run
 * before the load, and a failed load ends it before the dialog and the free. A plain QWidget is
 * enough as the main window, since the tests compare no more than its address.
 */
#include <QTest>
#include <QWidget>

#include "ImportsDouble.h"
#include "printerconfig/ConfigurePrinter.h"

using namespace tabrino;

class TestConfigurePrinter : public QObject {
    Q_OBJECT
private slots:
    void opensTheDriverDialogForTheDefaultPrinter();
    void twoCallsLoadAndFreeTwice();
    void failedLoadShowsNoDialogAndFreesNothing_data();
    void failedLoadShowsNoDialogAndFreesNothing();
    void noOrMalformedEntryLoadsNothing_data();
    void noOrMalformedEntryLoadsNothing();
    void followsAChangeOfDefaultPrinter();
};

void TestConfigurePrinter::opensTheDriverDialogForTheDefaultPrinter() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("Citizen GSX-130,CIT24US,LPT1:");
    QWidget mainWindow;
    ConfigurePrinter(&mainWindow, imports);
    QCOMPARE(imports.loaded, QStringList{QStringLiteral("CIT24US.drv")});
    QCOMPARE(imports.dialogs.size(), 1);
    const auto& dialog = imports.dialogs.at(0);
    QCOMPARE(dialog.window, &mainWindow);
    QCOMPARE(dialog.module, 40);
    QCOMPARE(dialog.deviceName, QStringLiteral("Citizen GSX-130"));
    QCOMPARE(dialog.port, QStringLiteral("LPT1:"));
    QCOMPARE(imports.freed, QList<int>{40});
    // The driver is freed last, once its dialog has returned; freed earlier, the dialog's code
    // would be gone while still in use.
    QCOMPARE(imports.calls, QStringList({"GetProfileString", "agGetStringFromLPSTR", "LoadLibrary",
                                         "agDeviceMode", "FreeLibrary"}));
}

void TestConfigurePrinter::twoCallsLoadAndFreeTwice() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("NAME,DRV,PORT");
    QWidget mainWindow;
    ConfigurePrinter(&mainWindow, imports);
    // A new handle for the second load, so that the freed list shows each call releasing its own
    // module and not the first one twice.
    imports.nextModule = 41;
    ConfigurePrinter(&mainWindow, imports);
    QCOMPARE(imports.loaded, QStringList({"DRV.drv", "DRV.drv"}));
    QCOMPARE(imports.dialogs.size(), 2);
    QCOMPARE(imports.freed, QList<int>({40, 41}));
    QCOMPARE(imports.profileReads.size(), 2);
}

void TestConfigurePrinter::failedLoadShowsNoDialogAndFreesNothing_data() {
    QTest::addColumn<int>("handle");
    QTest::newRow("0") << 0;
    QTest::newRow("2, file not found") << 2;
    // Handles up to 31 are error codes, as with LoadLibrary on 16-bit Windows. 31 is the edge of
    // that range, so a check for zero alone would fail this row.
    QTest::newRow("31, the last failure") << 31;
    QTest::newRow("negative") << -1;
}

void TestConfigurePrinter::failedLoadShowsNoDialogAndFreesNothing() {
    QFETCH(int, handle);
    test::ImportsDouble imports;
    imports.device = QStringLiteral("Citizen GSX-130,MISSING,LPT1:");
    imports.nextModule = handle;
    QWidget mainWindow;
    ConfigurePrinter(&mainWindow, imports);
    // The load is tried once and not repeated after it fails.
    QCOMPARE(imports.loaded, QStringList{QStringLiteral("MISSING.drv")});
    QVERIFY(imports.dialogs.isEmpty());
    // A failed load returns an error code, not a module, so handing it to FreeLibrary would be
    // wrong.
    QVERIFY(imports.freed.isEmpty());
}

void TestConfigurePrinter::noOrMalformedEntryLoadsNothing_data() {
    QTest::addColumn<QString>("device");
    QTest::newRow("no entry") << "";
    QTest::newRow("no comma") << "NoComma";
    QTest::newRow("one comma") << "One,Comma";
}

void TestConfigurePrinter::noOrMalformedEntryLoadsNothing() {
    QFETCH(QString, device);
    test::ImportsDouble imports;
    imports.device = device;
    QWidget mainWindow;
    ConfigurePrinter(&mainWindow, imports);
    // The exact list proves that nothing follows the read: no load, no dialog, no free.
    QCOMPARE(imports.calls, QStringList({"GetProfileString", "agGetStringFromLPSTR"}));
}

void TestConfigurePrinter::followsAChangeOfDefaultPrinter() {
    test::ImportsDouble imports;
    QWidget mainWindow;
    imports.device = QStringLiteral("First,ONE,LPT1:");
    ConfigurePrinter(&mainWindow, imports);
    imports.device = QStringLiteral("Second,TWO,LPT2:");
    ConfigurePrinter(&mainWindow, imports);
    // The second call must use the new entry for driver, name and port alike; a mix of old and new
    // would open one printer's dialog with another's driver.
    QCOMPARE(imports.loaded, QStringList({"ONE.drv", "TWO.drv"}));
    QCOMPARE(imports.dialogs.at(1).deviceName, QStringLiteral("Second"));
    QCOMPARE(imports.dialogs.at(1).port, QStringLiteral("LPT2:"));
}

// QTEST_MAIN supplies the application object, without which no QWidget can be created.
QTEST_MAIN(TestConfigurePrinter)
#include "test_configure_printer.moc"
