#include <QAction>
#include <QTest>

#include "app/MainWindowCommands.h"
#include "printing/ExitCommand.h"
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
};

void TestConfigurePrinterMenu::menuItemOpensTheDefaultPrintersDialog() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("Citizen GSX-130,CIT24US,LPT1:");
    test::MainWindowFixture fixture([&imports](test::TestServices& with) { with.With(imports); });
    fixture.ConnectCommands();
    fixture.form->Elements().mnuConfig.trigger();
    QCOMPARE(imports.dialogs.size(), 1);
    QCOMPARE(imports.dialogs.at(0).window, fixture.form.data());
    QCOMPARE(imports.freed, QList<int>{40});
    QVERIFY(!fixture.form->PrinterSetForLabels());
}

void TestConfigurePrinterMenu::shortcutOpensTheDefaultPrintersDialog() {
    test::ImportsDouble imports;
    imports.device = QStringLiteral("NAME,DRV,PORT");
    test::MainWindowFixture fixture([&imports](test::TestServices& with) { with.With(imports); });
    fixture.ConnectCommands();
    QTest::keyClick(fixture.form.data(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(imports.loaded, QStringList{QStringLiteral("DRV.drv")});
    QCOMPARE(imports.dialogs.size(), 1);
}

void TestConfigurePrinterMenu::theQuietProfileOpensNoDialogAndTheWindowGoesOn() {
    test::MainWindowFixture fixture;
    fixture.ConnectCommands();
    fixture.form->Elements().mnuConfig.trigger();
    QVERIFY(fixture.form->isVisible());
    QVERIFY(fixture.quiet.imports.dialogs.isEmpty());
    QVERIFY(fixture.quiet.imports.loaded.isEmpty());
}

void TestConfigurePrinterMenu::menuItemWithoutADefaultPrinterSaysSo() {
    test::ImportsDouble imports;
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
    fixture.form->SetPrinterSetForLabels();
    bool ended = false;
    Exit(*fixture.form, [&ended] { ended = true; });
    QVERIFY(ended);
    QCOMPARE(messages.told.size(), 1);
    QVERIFY(messages.told.at(0).text.contains(QStringLiteral("did not answer")));
}

QTEST_MAIN(TestConfigurePrinterMenu)
#include "test_ConfigurePrinterMenu.moc"
