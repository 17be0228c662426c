/*
 * Pins down how a device string of the form "name,driver,port" is read from the profile, split
 * into its fields and judged complete. The splitting tests are table-driven: each _data function
 * fills rows that the test of the same name fetches one at a time. The profile tests use a double
 * whose device text plays the stored entry and which records the reads made. Splitting and judging
 * are separate: the getters give a result even for a malformed string, so a caller has to ask
 * IsCompleteDevice before it relies on the fields.
 */
#include <QTest>

#include "printerconfig/DeviceString.h"
#include "support/ImportsDouble.h"

using namespace tabrino;

class TestDeviceString : public QObject {
    Q_OBJECT
private slots:
    void fields_data();
    void fields();
    void completeness_data();
    void completeness();
    void readsTheProfileEntryUpToItsFirstNul();
    void missingEntryGivesEmptyString();
    void readsTheProfileAfreshOnEveryCall();
};

void TestDeviceString::fields_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("port");
    QTest::newRow("example") << "Citizen GSX-130,CIT24US,LPT1:"
                             << "Citizen GSX-130"
                             << "CIT24US"
                             << "LPT1:";
    // Fields are not trimmed: the space after a comma stays at the front of the driver and the
    // port.
    QTest::newRow("spaces after commas") << "NAME, DRV, PORT"
                                         << "NAME"
                                         << " DRV"
                                         << " PORT";
    QTest::newRow("empty first field") << ",DRV,PORT"
                                       << ""
                                       << "DRV"
                                       << "PORT";
    QTest::newRow("ends with second comma") << "NAME,DRV,"
                                            << "NAME"
                                            << "DRV"
                                            << "";
    // Only the first two commas separate; whatever follows the second belongs to the port, further
    // commas included.
    QTest::newRow("extra commas stay in port") << "NAME,DRV,PORT,MORE"
                                               << "NAME"
                                               << "DRV"
                                               << "PORT,MORE";
    QTest::newRow("empty driver") << "NAME,,PORT"
                                  << "NAME"
                                  << ""
                                  << "PORT";
    // For a CUPS queue the queue name fills both the name and the driver field, and the device URI
    // is the port.
    QTest::newRow("cups queue") << "Label9,Label9,file:///dev/null"
                                << "Label9"
                                << "Label9"
                                << "file:///dev/null";
    QTest::newRow("non-ascii") << "Drücker,Drücker,ipp://höst/p"
                               << "Drücker"
                               << "Drücker"
                               << "ipp://höst/p";
    // Malformed: no comma, or only one. No field reads outside the string.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << "";
    // With no second comma the port is the whole string, as if that comma stood at index -1 and
    // the port began one past it, at 0.
    QTest::newRow("no comma") << "NoComma"
                              << ""
                              << ""
                              << "NoComma";
    // The first comma, at index 3, ends the name "One". The second is missing, so the driver is
    // empty and the port is again the whole string, not "Comma".
    QTest::newRow("one comma") << "One,Comma"
                               << "One"
                               << ""
                               << "One,Comma";
    QTest::newRow("only a comma") << ","
                                  << ""
                                  << ""
                                  << ",";
    // Here the second comma exists, at index 1, so the port starts at 2, the end of the string,
    // and is empty, unlike the row above.
    QTest::newRow("two commas only") << ",,"
                                     << ""
                                     << ""
                                     << "";
}

void TestDeviceString::fields() {
    QFETCH(QString, device);
    // Kept to show at the end that no getter changed its argument. QString shares its data until
    // one side is written to, so a change to device would leave this copy as it was.
    const QString before = device;  // NOLINT(performance-unnecessary-copy-initialization)
    QFETCH(QString, name);
    QFETCH(QString, driver);
    QFETCH(QString, port);
    QCOMPARE(GetDeviceName(device), name);
    QCOMPARE(GetDeviceDriver(device), driver);
    QCOMPARE(GetDevicePort(device), port);
    QCOMPARE(device, before);
}

void TestDeviceString::completeness_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("complete");
    QTest::newRow("example") << "Citizen GSX-130,CIT24US,LPT1:" << true;
    QTest::newRow("ends with second comma") << "NAME,DRV," << true;
    // Completeness counts commas, not content: two are enough even when all three fields are
    // empty.
    QTest::newRow("two commas only") << ",," << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no comma") << "NoComma" << false;
    // One comma gives a usable name but no driver, so the entry must be refused.
    QTest::newRow("one comma") << "One,Comma" << false;
}

void TestDeviceString::completeness() {
    QFETCH(QString, device);
    QFETCH(bool, complete);
    QCOMPARE(IsCompleteDevice(device), complete);
}

void TestDeviceString::readsTheProfileEntryUpToItsFirstNul() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("Citizen GSX-130,CIT24US,LPT1:");
    QCOMPARE(GetPrinterDevice(imports), imports.device);
    // The order matters: the profile fills the buffer first, and the conversion then turns it into
    // a string.
    QCOMPARE(imports.calls, QStringList({QStringLiteral("GetProfileString"),
                                         QStringLiteral("agGetStringFromLPSTR")}));
    const auto& read = imports.profileReads.at(0);
    QCOMPARE(read.section, QStringLiteral("WINDOWS"));
    QCOMPARE(read.key, QStringLiteral("DEVICE"));
    QCOMPARE(read.defaultValue, QString());
    // The read is offered 127 of the buffer's 128 places, so even a reply that fills them leaves
    // the last one over.
    QCOMPARE(read.size, 127);
    QCOMPARE(read.bufferSize, 128);

    // What the buffer holds after the first NUL is not part of the entry.
    imports.device =
        QStringLiteral("Citizen GSX-130,CIT24US,LPT1:") + QChar(0) + QStringLiteral(",LPT2:");
    // The entry is 29 characters long and the NUL sits at index 29. Read past it, the port would
    // run on into ",LPT2:".
    QCOMPARE(GetPrinterDevice(imports), QStringLiteral("Citizen GSX-130,CIT24US,LPT1:"));
}

void TestDeviceString::missingEntryGivesEmptyString() {
    test::ImportsDouble imports;
    // An empty string has no commas and so counts as incomplete, which lets callers treat a
    // missing entry like a malformed one.
    QCOMPARE(GetPrinterDevice(imports), QString());
}

void TestDeviceString::readsTheProfileAfreshOnEveryCall() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("A,a,LPT1:");
    QCOMPARE(GetPrinterDevice(imports), QStringLiteral("A,a,LPT1:"));
    // Changed between two calls on the same double: a remembered first answer would show up as
    // printer A again.
    imports.device = QStringLiteral("B,b,LPT2:");
    QCOMPARE(GetPrinterDevice(imports), QStringLiteral("B,b,LPT2:"));
}

QTEST_MAIN(TestDeviceString)
#include "test_DeviceString.moc"
