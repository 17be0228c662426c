/*
 * Runs ConfigurePrinter on recording doubles and checks what it asks of the printing system, what
 * it returns and what it tells the user. A test sets the double's device entry, error codes and
 * next module handle, makes the call, then reads back the recorded calls, loads, dialogs, frees
 * and messages. The NoPrinterMessage argument decides how a failure is told: at once, at Exit
 * without advice, or not at all because a later step will say it. The doubles are local to each
 * test, so no record passes from one to the next.
 */
#include <QTest>
#include <QWidget>

#include "printerconfig/ConfigurePrinter.h"
#include "support/ImportsDouble.h"
#include "support/MessagesDouble.h"
#include "support/TestServices.h"

using namespace tabrino;

using Error = SystemImports::Error;

namespace {

// ConfigurePrinter on the doubles, as the main window's commands call it.
Answer Configure(QWidget& mainWindow, test::ImportsDouble& imports,
                 test::RecordedMessages& messages,
                 NoPrinterMessage message = NoPrinterMessage::Show) {
    // The services last only for this call, while the caller's doubles live on and keep their
    // records for the checks. No source of instructions is passed, so a test that needs one calls
    // ConfigurePrinter itself.
    test::TestServices outside;
    outside.With(imports).With(messages);
    return ConfigurePrinter(&mainWindow, outside.Services(), message);
}

// The driver double, with the words a printing system gives for its errors.
struct WordedImports : test::ImportsDouble {
    // Given back whatever call failed and with whatever code, so a test can tell text taken from
    // here apart from text chosen by the error code.
    ErrorText words;
    ErrorText LastErrorText() const override { return words; }
};

}  // namespace

// Qt Test runs the slot whose name ends in _data first and then the slot of the same name without
// it, once for each row. The two names must stay in step, or QFETCH finds no columns.
class TestConfigurePrinter : public QObject {
    Q_OBJECT
private slots:
    void opensTheDriverDialogForTheDefaultPrinter();
    void twoCallsLoadAndFreeTwice();
    void failedLoadShowsNoDialogAndFreesNothing_data();
    void failedLoadShowsNoDialogAndFreesNothing();
    void noOrMalformedEntryLoadsNothingAndSaysSo_data();
    void noOrMalformedEntryLoadsNothingAndSaysSo();
    void aPrintingSystemThatDoesNotAnswerIsToldOf_data();
    void aPrintingSystemThatDoesNotAnswerIsToldOf();
    void followsAChangeOfDefaultPrinter();
    void leftToTheNextStepNoPrinterIsNotTold_data();
    void leftToTheNextStepNoPrinterIsNotTold();
    void aMissingPrinterTheEnvironmentNamesIsNamed_data();
    void aMissingPrinterTheEnvironmentNamesIsNamed();
    void atExitNothingIsToBeTriedAgain_data();
    void atExitNothingIsToBeTriedAgain();
    void aQueueNameCupsWouldRefuseIsShownEscapedAtEveryStep_data();
    void aQueueNameCupsWouldRefuseIsShownEscapedAtEveryStep();
    void aRefusalIsToldInThePrintingSystemsWords_data();
    void aRefusalIsToldInThePrintingSystemsWords();
};

// Follows one successful set-up from end to end. The entry splits at its commas into device name,
// driver and port, and the driver gets ".drv" before it is loaded: "CIT24US" becomes
// "CIT24US.drv".
void TestConfigurePrinter::opensTheDriverDialogForTheDefaultPrinter() {
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.device = QStringLiteral("Citizen GSX-130,CIT24US,LPT1:");
    QWidget mainWindow;
    Configure(mainWindow, imports, messages);
    QCOMPARE(imports.loaded, QStringList{QStringLiteral("CIT24US.drv")});
    // A failed QCOMPARE returns from the test, so this check also keeps at(0) below from reading
    // an empty list.
    QCOMPARE(imports.dialogs.size(), 1);
    const auto& dialog = imports.dialogs.at(0);
    QCOMPARE(dialog.window, &mainWindow);
    // The double hands out 40 when the test sets no nextModule. The same handle has to reach the
    // dialog and then FreeLibrary.
    QCOMPARE(dialog.module, 40);
    QCOMPARE(dialog.deviceName, QStringLiteral("Citizen GSX-130"));
    QCOMPARE(dialog.port, QStringLiteral("LPT1:"));
    QCOMPARE(imports.freed, QList<int>{40});
    // Comparing the whole list fixes the order too: the module is freed after the dialog that uses
    // it, and an extra call would fail the test.
    QCOMPARE(imports.calls, QStringList({"GetProfileString", "agGetStringFromLPSTR", "LoadLibrary",
                                         "agDeviceMode", "FreeLibrary"}));
    QVERIFY(messages.told.isEmpty());
}

void TestConfigurePrinter::twoCallsLoadAndFreeTwice() {
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.device = QStringLiteral("NAME,DRV,PORT");
    QWidget mainWindow;
    Configure(mainWindow, imports, messages);
    // A second handle makes the two loads distinguishable: freed must read 40, 41, which shows
    // that each call frees the module it loaded itself.
    imports.nextModule = 41;
    Configure(mainWindow, imports, messages);
    QCOMPARE(imports.loaded, QStringList({"DRV.drv", "DRV.drv"}));
    QCOMPARE(imports.dialogs.size(), 2);
    QCOMPARE(imports.freed, QList<int>({40, 41}));
    // The entry is read again on the second call, not remembered from the first.
    QCOMPARE(imports.profileReads.size(), 2);
}

void TestConfigurePrinter::failedLoadShowsNoDialogAndFreesNothing_data() {
    QTest::addColumn<int>("handle");
    // LoadLibrary's old convention is that a value below 32 is an error and not a module, so 31 is
    // the edge. The row with -1 catches an unsigned comparison, in which it would be a huge number
    // and pass for a handle.
    QTest::newRow("0") << 0;
    QTest::newRow("2, file not found") << 2;
    QTest::newRow("31, the last failure") << 31;
    QTest::newRow("negative") << -1;
}

void TestConfigurePrinter::failedLoadShowsNoDialogAndFreesNothing() {
    QFETCH(int, handle);
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.device = QStringLiteral("Citizen GSX-130,MISSING,LPT1:");
    imports.nextModule = handle;
    // Silence depends on this code and not on the handle alone: handle 2 with Error::Timeout is
    // told to the user in aPrintingSystemThatDoesNotAnswerIsToldOf.
    imports.loadError = Error::FileNotFound;
    QWidget mainWindow;
    Configure(mainWindow, imports, messages);
    // The attempt is recorded although it fails, which proves that the call got as far as loading
    // and stopped there.
    QCOMPARE(imports.loaded, QStringList{QStringLiteral("MISSING.drv")});
    QVERIFY(imports.dialogs.isEmpty());
    QVERIFY(imports.freed.isEmpty());
    // A driver that is not there is the one failure that stays quiet.
    QVERIFY(messages.told.isEmpty());
}

void TestConfigurePrinter::noOrMalformedEntryLoadsNothingAndSaysSo_data() {
    QTest::addColumn<QString>("device");
    // A usable entry needs two commas to give its three fields. "One,Comma" has a name and a
    // driver but no port, and still nothing may be loaded.
    QTest::newRow("no entry") << "";
    QTest::newRow("no comma") << "NoComma";
    QTest::newRow("one comma") << "One,Comma";
}

void TestConfigurePrinter::noOrMalformedEntryLoadsNothingAndSaysSo() {
    QFETCH(QString, device);
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.device = device;
    imports.profileError = Error::FileNotFound;
    QWidget mainWindow;
    Configure(mainWindow, imports, messages);
    // The list ends before LoadLibrary: without a complete entry there is no driver to ask for.
    QCOMPARE(imports.calls, QStringList({"GetProfileString", "agGetStringFromLPSTR"}));
    QCOMPARE(messages.told.size(), 1);
    QCOMPARE(messages.told.at(0).title, QStringLiteral("Printer Setup"));
    const QString& text = messages.told.at(0).text;
    QVERIFY2(text.contains(QStringLiteral("no default printer")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("lpoptions -d NAME")), qPrintable(text));
}

void TestConfigurePrinter::aPrintingSystemThatDoesNotAnswerIsToldOf_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("profileError");
    QTest::addColumn<int>("loadError");
    QTest::addColumn<QStringList>("calls");
    // Each row fails at a different step, and its list of calls ends with that step. Enum values
    // are cast to int because a row's data must have exactly the type its column was added with.
    QTest::newRow("while the default printer is read")
        << "" << int(Error::Timeout) << int(Error::None)
        << QStringList({"GetProfileString", "agGetStringFromLPSTR"});
    QTest::newRow("while its driver is loaded")
        << "Labels,Labels,ipp://host/q" << int(Error::None) << int(Error::Timeout)
        << QStringList({"GetProfileString", "agGetStringFromLPSTR", "LoadLibrary"});
}

void TestConfigurePrinter::aPrintingSystemThatDoesNotAnswerIsToldOf() {
    QFETCH(QString, device);
    QFETCH(int, profileError);
    QFETCH(int, loadError);
    QFETCH(QStringList, calls);
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.device = device;
    // Makes the load fail in the row that gets that far; in the other row the call ends before a
    // module is asked for.
    imports.nextModule = 2;
    imports.profileError = static_cast<Error>(profileError);
    imports.loadError = static_cast<Error>(loadError);
    QWidget mainWindow;
    Configure(mainWindow, imports, messages);
    QCOMPARE(imports.calls, calls);
    QCOMPARE(messages.told.size(), 1);
    const QString& text = messages.told.at(0).text;
    QVERIFY2(text.contains(QStringLiteral("did not answer")), qPrintable(text));
    // Silence from the printing system does not prove that there is no default printer, so the
    // message must not claim it.
    QVERIFY2(!text.contains(QStringLiteral("no default printer")), qPrintable(text));
}

void TestConfigurePrinter::followsAChangeOfDefaultPrinter() {
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    QWidget mainWindow;
    imports.device = QStringLiteral("First,ONE,LPT1:");
    Configure(mainWindow, imports, messages);
    // Only the entry changes between the calls, on the same double and window, so loading TWO.drv
    // shows that name, driver and port all come from a fresh read.
    imports.device = QStringLiteral("Second,TWO,LPT2:");
    Configure(mainWindow, imports, messages);
    QCOMPARE(imports.loaded, QStringList({"ONE.drv", "TWO.drv"}));
    QCOMPARE(imports.dialogs.at(1).deviceName, QStringLiteral("Second"));
    QCOMPARE(imports.dialogs.at(1).port, QStringLiteral("LPT2:"));
}

void TestConfigurePrinter::leftToTheNextStepNoPrinterIsNotTold_data() {
    QTest::addColumn<int>("profileError");
    QTest::addColumn<int>("result");
    // Neither row tells the user anything, so the returned answer is the only thing that lets a
    // caller tell a missing printer from a silent printing system.
    QTest::newRow("no default printer") << int(Error::FileNotFound) << int(Answer::NotThere);
    QTest::newRow("no answer") << int(Error::Timeout) << int(Answer::NoAnswer);
}

// Print Label's own set-up step: whatever stopped the set-up, the Print dialog that follows
// says it, so nothing is told twice and no driver is loaded.
void TestConfigurePrinter::leftToTheNextStepNoPrinterIsNotTold() {
    QFETCH(int, profileError);
    QFETCH(int, result);
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.profileError = static_cast<Error>(profileError);
    QWidget mainWindow;
    QCOMPARE(int(Configure(mainWindow, imports, messages, NoPrinterMessage::LeaveToNextStep)),
             result);
    QVERIFY(imports.loaded.isEmpty());
    QVERIFY(messages.told.isEmpty());
}

void TestConfigurePrinter::aRefusalIsToldInThePrintingSystemsWords_data() {
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("profileError");
    QTest::addColumn<int>("loadError");
    QTest::addColumn<int>("message");
    QTest::addColumn<QString>("told");  // "" for nothing told
    // With no entry and an error at the first step, the load error plays no part. The expected
    // text is the outcome, a blank line, then the two parts of the error text joined by a space.
    QTest::newRow("busy naming the default printer")
        << "" << int(Error::Busy) << int(Error::None) << int(NoPrinterMessage::Show)
        << "The printer cannot be set up now.\n\nThe printing system is busy. Try again soon.";
    // The code is AccessDenied but the expected words are the same as for Busy: they come from
    // LastErrorText and not from a table of codes.
    QTest::newRow("not allowed to read its driver")
        << "Labels,Labels,ipp://host/q" << int(Error::None) << int(Error::AccessDenied)
        << int(NoPrinterMessage::Show)
        << "The printer cannot be set up now.\n\nThe printing system is busy. Try again soon.";
    // Two things change at Exit: the first sentence says "reset" where the others say "set up",
    // and the second part of the error text, "Try again soon.", is left out.
    QTest::newRow("at Exit: what happened, and no advice")
        << "Labels,Labels,ipp://host/q" << int(Error::None) << int(Error::Busy)
        << int(NoPrinterMessage::ShowAtExit)
        << "The printer cannot be reset now.\n\nThe printing system is busy.";
    QTest::newRow("Print Label's set-up step leaves it to the Print dialog")
        << "" << int(Error::InvalidData) << int(Error::None)
        << int(NoPrinterMessage::LeaveToNextStep) << "";
}

// The printing system's words for its error come through as they are, after what became of the
// set-up; its advice only where there is a next time.
void TestConfigurePrinter::aRefusalIsToldInThePrintingSystemsWords() {
    QFETCH(QString, device);
    QFETCH(int, profileError);
    QFETCH(int, loadError);
    QFETCH(int, message);
    QFETCH(QString, told);
    WordedImports imports;
    // The first part says what happened and the second is the advice. They are kept apart so that
    // the advice can be dropped by itself.
    imports.words = {QStringLiteral("The printing system is busy."),
                     QStringLiteral("Try again soon.")};
    imports.device = device;
    imports.nextModule = 2;
    imports.profileError = static_cast<Error>(profileError);
    imports.loadError = static_cast<Error>(loadError);
    test::RecordedMessages messages;
    QWidget mainWindow;
    // Busy, AccessDenied and InvalidData all come back as NoAnswer, also in the row where nothing
    // is told, so this is checked before the branch below.
    QCOMPARE(Configure(mainWindow, imports, messages, static_cast<NoPrinterMessage>(message)),
             Answer::NoAnswer);
    QVERIFY(imports.dialogs.isEmpty());
    if (told.isEmpty()) {
        QVERIFY(messages.told.isEmpty());
        return;
    }
    QCOMPARE(messages.told.size(), 1);
    // The whole text is compared, not a part of it, so line breaks, spacing and a left-over piece
    // of advice count as well.
    QCOMPARE(messages.told.at(0).text, told);
}

// Makes a main() with a QApplication, which the QWidget in these tests needs. Slots defined
// further down run too, because the class declares them.
QTEST_MAIN(TestConfigurePrinter)
#include "test_ConfigurePrinter.moc"

void TestConfigurePrinter::aMissingPrinterTheEnvironmentNamesIsNamed_data() {
    QTest::addColumn<QByteArray>("lpdest");
    QTest::addColumn<QByteArray>("printer");
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("variable");
    // An empty LPDEST counts as not set: here PRINTER supplies the name, while with both filled
    // in, two rows down, LPDEST is the one named.
    QTest::newRow("PRINTER") << QByteArray() << QByteArray("nosuch") << "nosuch"
                             << "PRINTER";
    QTest::newRow("LPDEST") << QByteArray("gone") << QByteArray() << "gone"
                            << "LPDEST";
    QTest::newRow("LPDEST wins over PRINTER")
        << QByteArray("gone") << QByteArray("nosuch") << "gone"
        << "LPDEST";
    // "lp", the traditional default, names no printer: the words are those for no default.
    QTest::newRow("PRINTER=lp") << QByteArray() << QByteArray("lp") << ""
                                << "";
}

// PRINTER or LPDEST naming a printer the scheduler lacks: the message says that printer does
// not exist, names it and the variable, and does not send the user to lpoptions, which cannot
// override the variable.
void TestConfigurePrinter::aMissingPrinterTheEnvironmentNamesIsNamed() {
    QFETCH(QByteArray, lpdest);
    QFETCH(QByteArray, printer);
    QFETCH(QString, named);
    QFETCH(QString, variable);
    const QByteArray oldLpdest = qgetenv("LPDEST");
    const QByteArray oldPrinter = qgetenv("PRINTER");
    // The environment belongs to the whole process. The guard runs on every way out, including the
    // early return of a failed check, so the names set here do not reach the tests that follow.
    auto restore = qScopeGuard([&] {
        qputenv("LPDEST", oldLpdest);
        qputenv("PRINTER", oldPrinter);
    });
    qputenv("LPDEST", lpdest);
    qputenv("PRINTER", printer);
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.profileError = Error::FileNotFound;
    QWidget mainWindow;
    QCOMPARE(Configure(mainWindow, imports, messages), Answer::NotThere);
    QCOMPARE(messages.told.size(), 1);
    const QString& text = messages.told.at(0).text;
    if (named.isEmpty()) {
        QVERIFY2(text.contains(QStringLiteral("lpoptions -d NAME")), qPrintable(text));
        // The comparison is case-sensitive: "printer" in the ordinary words passes, and only the
        // name of the variable would fail.
        QVERIFY2(!text.contains(QStringLiteral("PRINTER")), qPrintable(text));
        return;
    }
    QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(named)), qPrintable(text));
    QVERIFY2(text.contains(variable), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("does not exist")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("lpoptions")), qPrintable(text));
}

void TestConfigurePrinter::atExitNothingIsToBeTriedAgain_data() {
    QTest::addColumn<int>("profileError");
    QTest::addColumn<QString>("told");  // "" for nothing told
    // An empty text stands for two expectations at once: no message, and no request for the
    // instructions.
    QTest::newRow("no default printer: nothing to reset, nothing said")
        << int(Error::FileNotFound) << QString();
    QTest::newRow("no answer") << int(Error::Timeout) << QStringLiteral("did not answer");
}

// At Exit the program ends once the message is read: it tells what is wrong, and nothing about
// trying again; without a printer there is nothing to reset, and no instructions go up, while a
// printing system that does not answer may have one, and they do.
void TestConfigurePrinter::atExitNothingIsToBeTriedAgain() {
    QFETCH(int, profileError);
    QFETCH(QString, told);
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    imports.profileError = static_cast<Error>(profileError);
    QWidget mainWindow;
    test::TestServices outside;
    outside.With(imports).With(messages);
    bool instructionsShown = false;
    // The instructions come from a callable, so the flag records whether ConfigurePrinter asked
    // for them: not for FileNotFound, but for Timeout it does.
    ConfigurePrinter(&mainWindow, outside.Services(), NoPrinterMessage::ShowAtExit, [&] {
        instructionsShown = true;
        return SetupInstructions{};
    });
    QCOMPARE(instructionsShown, !told.isEmpty());
    if (told.isEmpty()) {
        QVERIFY(messages.told.isEmpty());
        return;
    }
    QCOMPARE(messages.told.size(), 1);
    const QString& text = messages.told.at(0).text;
    QVERIFY2(!text.contains(QStringLiteral("try again")), qPrintable(text));
    QVERIFY2(text.contains(told), qPrintable(text));
}

void TestConfigurePrinter::aQueueNameCupsWouldRefuseIsShownEscapedAtEveryStep_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("message");
    // A slash is printable, so the name is shown unchanged; it is refused all the same.
    QTest::newRow("a slash, from the menu") << "Office/Labels"
                                            << "Office/Labels" << int(NoPrinterMessage::Show);
    // The literal is split because a hex escape takes in every hex digit after it: written in one
    // piece, the "e" of "els" would join \x01 and make it \x01e. Character 1 is shown as \x01 and
    // the newline, character 10, as \x0a.
    QTest::newRow("control characters, from Print Label")
        << QStringLiteral(
               "Lab\x01"
               "els\n")
        << QStringLiteral("Lab\\x01els\\x0a") << int(NoPrinterMessage::LeaveToNextStep);
    QTest::newRow("delete, at Exit") << QStringLiteral("Lab\x7f") << QStringLiteral("Lab\\x7f")
                                     << int(NoPrinterMessage::ShowAtExit);
}

// A default queue whose name CUPS itself would refuse (only a foreign scheduler sends one): no
// driver is loaded, and the user is told, with the name shown escaped, at every step, Print
// Label's included, so that its set-up is never skipped without a word.
void TestConfigurePrinter::aQueueNameCupsWouldRefuseIsShownEscapedAtEveryStep() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(int, message);
    test::ImportsDouble imports;
    test::RecordedMessages messages;
    // Driver and port are filled in, so the entry itself is well formed and only the name can be
    // the reason for the refusal.
    imports.device = name + QStringLiteral(",EPSON9,file:/dev/null");
    QWidget mainWindow;
    QCOMPARE(Configure(mainWindow, imports, messages, static_cast<NoPrinterMessage>(message)),
             Answer::NotThere);
    QVERIFY(imports.loaded.isEmpty());
    // One message is expected for LeaveToNextStep as well, the mode that stays quiet when there is
    // no default printer.
    QCOMPARE(messages.told.size(), 1);
    const QString& text = messages.told.at(0).text;
    QVERIFY2(text.contains(QStringLiteral("\"%1\"").arg(shown)), qPrintable(text));
    QVERIFY2(!text.contains(QChar(1)) && !text.contains(QChar(0x7f)), qPrintable(text));
}
