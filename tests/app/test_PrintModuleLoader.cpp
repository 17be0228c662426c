// The print module loaded on first use: the real module from the build tree, and a module that
// is missing or not a module at all, which is told once and then prints as if there were no
// printer.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "app/PrintModuleLoader.h"
#include "support/MessagesDouble.h"

using namespace tabrino;

// The tests reach the module through the Loading... wrappers, as the program's printing does, and
// look at the loader to see whether a module is loaded and at the recorded messages to see what
// the user was told.
class PrintModuleLoaderTest : public QObject {
    Q_OBJECT
private slots:
    void withoutTheModulePrintingActsAsNoPrinterAndSaysWhyOnce_data();
    void withoutTheModulePrintingActsAsNoPrinterAndSaysWhyOnce();
    void theBuiltModuleIsLoadedOnTheFirstCallOnly();
    void aModuleForAnotherVersionIsRefusedWithoutRunningIt();
};

// The two rows fail at different stages: with "missing" no file is found, with "not a library" a
// file of the right name is found but cannot be loaded.
void PrintModuleLoaderTest::withoutTheModulePrintingActsAsNoPrinterAndSaysWhyOnce_data() {
    QTest::addColumn<QByteArray>("moduleFile");  // what lies where the module should be
    QTest::addColumn<bool>("present");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("not a library") << QByteArray("not an ELF file\n") << true;
}

void PrintModuleLoaderTest::withoutTheModulePrintingActsAsNoPrinterAndSaysWhyOnce() {
    QFETCH(QByteArray, moduleFile);
    QFETCH(bool, present);
    QTemporaryDir place;
    QVERIFY(place.isValid());
    if (present) {
        // The file object ends with this block, which closes it and writes its buffered bytes to
        // disk before the loader looks for the module.
        QFile file(place.filePath(PrintModuleLoader::FileName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(moduleFile);
    }
    test::RecordedMessages messages;
    // The first directory does not exist and the second holds at most the bad file, so the search
    // goes through both places without finding a module.
    PrintModuleLoader loader(messages, {place.filePath(QStringLiteral("nowhere")), place.path()});
    // All three wrappers share one loader. That is what lets the test demand a single message
    // although each of them asks for the module.
    LoadingSystemImports imports(loader);
    LoadingPrintDialog dialog(loader);
    LoadingLabelPrinter printers(loader);

    // The buffer is filled with x so that the empty string read back below proves that the call
    // wrote a terminator; an untouched buffer would still read as x.
    QByteArray buffer(80, 'x');
    QCOMPARE(imports.GetProfileString(QStringLiteral("WINDOWS"), QStringLiteral("DEVICE"),
                                      QString(), buffer, 80),
             0);
    QCOMPARE(imports.agGetStringFromLPSTR(buffer), QString());
    // The default is read whole, past the size given, as the module's own profile reads it.
    QCOMPARE(imports.GetProfileString(QStringLiteral("WINDOWS"), QStringLiteral("OTHER"),
                                      QStringLiteral("abcdef"), buffer, 4),
             6);
    QCOMPARE(imports.agGetStringFromLPSTR(buffer), QStringLiteral("abcdef"));
    QCOMPARE(imports.LastError(), SystemImports::Error::FileNotFound);
    // By the Windows convention that LoadLibrary follows here, a result below 32 is an error and
    // no handle.
    QVERIFY(imports.LoadLibrary(QStringLiteral("queue,IPP,ipp.drv")) < 32);
    QCOMPARE(imports.LastError(), SystemImports::Error::FileNotFound);
    QCOMPARE(imports.agDeviceMode(nullptr, 32, QStringLiteral("queue"), QStringLiteral("ipp"), {}),
             -1);
    // Freeing must be harmless without a module, as a caller may release a handle whether or not
    // anything was loaded.
    imports.FreeLibrary(32);
    // The count is passed for the dialog to change. A dialog that could not be shown must leave it
    // as it was, and 7 is unlikely to be mistaken for a default.
    int copies = 7;
    QVERIFY(!dialog.Run(nullptr, {}, PrintTarget{}, LabelPage{}, copies, {}));
    QCOMPARE(copies, 7);
    QVERIFY(printers.Open() == nullptr);
    QVERIFY(loader.Loaded() == nullptr);

    // One message for the whole run, however many calls found no module.
    QCOMPARE(messages.told.size(), 1);
    const QString text = messages.told.first().text;
    QVERIFY2(text.startsWith(QStringLiteral(
                 "Printing is not available: the print module could not be loaded (")),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral(").")), qPrintable(text));
    // Only where the file is missing does the test require the message to give the file's name and
    // the place searched; for a bad file the reason between the parentheses may be worded
    // differently.
    if (!present) {
        QVERIFY2(text.contains(PrintModuleLoader::FileName()) && text.contains(place.path()),
                 qPrintable(text));
    }
}

void PrintModuleLoaderTest::theBuiltModuleIsLoadedOnTheFirstCallOnly() {
    const QString binaryDir = qEnvironmentVariable("TABRINO_BINARY_DIR");
    // Checked ahead of the loader, so that a module that was not built is reported as such and not
    // as a failure to load.
    QVERIFY2(QFile::exists(QDir(binaryDir).filePath(PrintModuleLoader::FileName())),
             qPrintable(binaryDir));
    test::RecordedMessages messages;
    PrintModuleLoader loader(messages, {binaryDir});
    LoadingSystemImports imports(loader);
    // Building the loader and a wrapper must not load anything yet; the first call does.
    QVERIFY(loader.Loaded() == nullptr);
    // A driver name without the driver extension is refused by the module itself, without a
    // call to the scheduler.
    QVERIFY(imports.LoadLibrary(QStringLiteral("no driver")) < 32);
    // The call above failed, yet it loaded the module: the refusal came from the module and not
    // from its absence.
    QVERIFY(loader.Loaded() != nullptr);
    QCOMPARE(imports.LastError(), SystemImports::Error::FileNotFound);
    // The length is given because the text has a zero byte inside: 13 characters, the zero and
    // "rest" make 18. Without it the array would end at the zero, and the test could not show that
    // reading stops there.
    QCOMPARE(imports.agGetStringFromLPSTR(QByteArray("queue,IPP,ipp\0rest", 18)),
             QStringLiteral("queue,IPP,ipp"));
    PrintModule* first = loader.Loaded();
    // A further request must return the same object, not load the module a second time.
    QCOMPARE(loader.Get(nullptr), first);
    QVERIFY(messages.told.isEmpty());
}

// The module in this directory carries another interface id in its metadata, and a static object
// in it calls qFatal when its code is loaded. A loader that opened it before comparing the ids
// would end this test program at once, so reaching the checks is part of the proof.
void PrintModuleLoaderTest::aModuleForAnotherVersionIsRefusedWithoutRunningIt() {
    const QString place = QDir(qEnvironmentVariable("TABRINO_BINARY_DIR"))
                              .filePath(QStringLiteral("tests/other-version"));
    QVERIFY2(QFile::exists(QDir(place).filePath(PrintModuleLoader::FileName())), qPrintable(place));
    test::RecordedMessages messages;
    PrintModuleLoader loader(messages, {place});
    LoadingLabelPrinter printers(loader);
    QVERIFY(printers.Open() == nullptr);
    QVERIFY(loader.Loaded() == nullptr);
    QCOMPARE(messages.told.size(), 1);
    const QString text = messages.told.first().text;
    // The message must give the id found in the file, which shows that the metadata was read and
    // that this case is told apart from a missing module.
    QVERIFY2(text.contains(QStringLiteral("is a print module for another version")) &&
                 text.contains(QStringLiteral("io.github.tabrino.PrintModule/0")),
             qPrintable(text));
}

QTEST_MAIN(PrintModuleLoaderTest)
#include "test_PrintModuleLoader.moc"
