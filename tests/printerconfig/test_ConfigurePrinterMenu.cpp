/*
 * Checks the ways a main window reaches ConfigurePrinter: the menu item, its shortcut, Print Label
 * and Exit. A test builds the window on doubles through the fixture's callback, starts a command
 * and reads what the doubles recorded. The doubles are declared before the fixture and so are
 * destroyed after it, which keeps them valid for as long as the window can use them. Tests that
 * use the menu item or the shortcut must call ConnectCommands first.
 */
#include <QAction>
#include <QTest>

#include "app/MainWindowCommands.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "support/ImportsDouble.h"
#include "support/MainWindowFixture.h"
#include "support/MessagesDouble.h"

using namespace tabrino;

// The Configure Printer menu item runs ConfigurePrinter for the main window, and nothing else.
class TestConfigurePrinterMenu : public QObject {
    Q_OBJECT
private slots:
    void menuItemOpensTheDefaultPrintersDialog();
    void shortcutOpensTheDefaultPrintersDialog();
    void theQuietProfileOpensNoDialogAndTheWindowGoesOn();
    void menuItemWithoutADefaultPrinterSaysSo();
    void exitResetWithAPrintingSystemThatDoesNotAnswerSaysSoAndEnds();
    void theSetUpDialogIsHandedTheWordsThePanelShows_data();
    void theSetUpDialogIsHandedTheWordsThePanelShows();
};

void TestConfigurePrinterMenu::menuItemOpensTheDefaultPrintersDialog() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("Citizen GSX-130,CIT24US,LPT1:");
    test::MainWindowFixture fixture([&imports](test::TestServices& with) { with.With(imports); });
    fixture.ConnectCommands();
    fixture.form->Elements().mnuConfig.trigger();
    QCOMPARE(imports.dialogs.size(), 1);
    // The dialog has to belong to the main window itself, not to some other widget or to none.
    QCOMPARE(imports.dialogs.at(0).window, fixture.form.data());
    QCOMPARE(imports.freed, QList<int>{40});
    // Setting up from the menu does not count as setting up for labels; that mark is what the Exit
    // tests below set by hand.
    QVERIFY(!fixture.form->PrinterSetForLabels());
}

void TestConfigurePrinterMenu::shortcutOpensTheDefaultPrintersDialog() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("NAME,DRV,PORT");
    test::MainWindowFixture fixture([&imports](test::TestServices& with) { with.With(imports); });
    fixture.ConnectCommands();
    // Ctrl+F is sent to the window as a key press, so this covers the shortcut's wiring as well as
    // the command behind it.
    QTest::keyClick(fixture.form.data(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(imports.loaded, QStringList{QStringLiteral("DRV.drv")});
    QCOMPARE(imports.dialogs.size(), 1);
}

void TestConfigurePrinterMenu::theQuietProfileOpensNoDialogAndTheWindowGoesOn() {
    // No double is passed in, so the window runs on the fixture's own quiet services, whose
    // imports are read below.
    test::MainWindowFixture fixture;
    fixture.ConnectCommands();
    fixture.form->Elements().mnuConfig.trigger();
    QVERIFY(fixture.form->isVisible());
    QVERIFY(fixture.quiet.imports.dialogs.isEmpty());
    QVERIFY(fixture.quiet.imports.loaded.isEmpty());
}

void TestConfigurePrinterMenu::menuItemWithoutADefaultPrinterSaysSo() {
    test::ImportsDouble imports;
    // The error alone makes the printer missing; the device entry is left as the double has it.
    imports.profileError = SystemImports::Error::FileNotFound;
    test::RecordedMessages messages;
    test::MainWindowFixture fixture(
        [&imports, &messages](test::TestServices& with) { with.With(imports).With(messages); });
    fixture.ConnectCommands();
    fixture.form->Elements().mnuConfig.trigger();
    QVERIFY(imports.dialogs.isEmpty());
    QCOMPARE(messages.told.size(), 1);
    QVERIFY(messages.told.at(0).text.contains(QStringLiteral("lpoptions -d NAME")));
}

void TestConfigurePrinterMenu::exitResetWithAPrintingSystemThatDoesNotAnswerSaysSoAndEnds() {
    test::ImportsDouble imports;
    imports.profileError = SystemImports::Error::Timeout;
    test::RecordedMessages messages;
    test::MainWindowFixture fixture(
        [&imports, &messages](test::TestServices& with) { with.With(imports).With(messages); });
    // Puts the window in the state in which Exit has a printer to reset; the reset then runs into
    // the timeout.
    fixture.form->SetPrinterSetForLabels();
    bool ended = false;
    // The callback takes the place of ending the program, so the test can see that Exit still gets
    // there after a failed reset.
    Exit(*fixture.form, [&ended] { ended = true; });
    QVERIFY(ended);
    QCOMPARE(messages.told.size(), 1);
    QVERIFY(messages.told.at(0).text.contains(QStringLiteral("did not answer")));
}

void TestConfigurePrinterMenu::theSetUpDialogIsHandedTheWordsThePanelShows_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("instructions");
    QTest::newRow("Configure Printer: no panel, no words") << "menu" << QString();
    // The menu item runs with no panel up, so the dialog must be handed an empty text.
    QTest::newRow("Print Label: the set-up prompt, one line a line")
        << "print"
        << "SET UP THE PRINTER AS FOLLOWS:\nOrientation: Portrait\n   Paper Size: User Defined "
           "Size...\nUnit as 0.01 inch\nWidth: 300\nLength: 300";
    // The panel's prompt has line breaks above its words, which place it on the panel; the dialog
    // gets the words without them.
    QTest::newRow("Exit: the reset prompt, without the breaks above it")
        << "exit"
        << "RESET THE PRINTER TO THE NORMAL CONFIGURATION";
}

// What the set-up dialog is to show where the desktop may place it over the panel: the panel's
// words as the user reads them, and none where no panel is up.
void TestConfigurePrinterMenu::theSetUpDialogIsHandedTheWordsThePanelShows() {
    QFETCH(QString, command);
    QFETCH(QString, instructions);
    test::ImportsDouble imports;
    // A complete entry with three fields, so that each of the three commands gets as far as
    // opening the dialog.
    imports.device = QStringLiteral("Labels,EPSON9,file:///dev/null");
    test::MainWindowFixture fixture([&imports](test::TestServices& with) { with.With(imports); });
    fixture.ConnectCommands();
    MainWindow& form = *fixture.form;
    if (command == QLatin1String("menu")) {
        form.Elements().mnuConfig.trigger();
    } else if (command == QLatin1String("print")) {
        // Gives the label one line of text before it is printed.
        form.Line(0).SetText(QStringLiteral("Backup 1"));
        PrintLabel(form);
    } else {
        form.SetPrinterSetForLabels();
        Exit(form, [] {});
    }
    // Each command must open the dialog exactly once; the check also guards the at(0) that
    // follows.
    QCOMPARE(imports.dialogs.size(), 1);
    QCOMPARE(imports.dialogs.at(0).instructions.text, instructions);
}

QTEST_MAIN(TestConfigurePrinterMenu)
#include "test_ConfigurePrinterMenu.moc"
