// The printer's set-up dialog on a real X server of its own (Xvfb), opened by Print Label's
// set-up step as the user meets it: it must leave the red panel with its instructions in view.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>

#include "mainwindow/MainWindow.h"
#include "platform/form/FormCanvas.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/Prompts.h"
#include "support/CupsScheduler.h"
#include "support/MainWindowFixture.h"
#include "support/MessagesDouble.h"
#include "support/ModalDialog.h"
#include "support/PrivateDisplay.h"
#include "support/TestEnvironment.h"

using namespace tabrino;

namespace {

// The X server: started before the application, so that Qt's xcb platform can open it.
std::optional<test::PrivateDisplay> xServer;
QString xError;

bool StartXServer(const QString& screen) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (program.isEmpty()) {
        xError = QStringLiteral("Xvfb is not installed (package xvfb)");
        return false;
    }
    xServer.emplace();
    if (!xServer->Start(program, screen)) {
        xError = QStringLiteral("Xvfb did not start: ") + xServer->Errors();
        return false;
    }
    xServer->UseForThisProcess();
    // No desktop bus for this server: Qt's xcb platform would otherwise reach the user's one (and
    // libdbus keeps buffers of it to the end).
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tabrino-test-bus");
    qputenv("QT_ACCESSIBILITY", "0");
    return true;
}

}  // namespace

class TestSetupDialogUnderX : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void theDialogLeavesTheRedPanelInView();

private:
    test::CupsScheduler cups_;
};

void TestSetupDialogUnderX::initTestCase() {
    if (!xError.isEmpty()) {
        TABRINO_SKIP_OR_FAIL(xError);
    }
    if (!cups_.Start()) {
        TABRINO_SKIP_OR_FAIL(cups_.Error());
    }
}

void TestSetupDialogUnderX::theDialogLeavesTheRedPanelInView() {
    PageSetups setups;
    PrinterDescriptions descriptions;
    CupsSystemImports imports(setups, descriptions);
    test::RecordedMessages messages;
    test::MainWindowFixture window(
        [&imports, &messages](test::TestServices& with) { with.With(imports).With(messages); });
    MainWindow& form = *window.form;
    form.ShowLines(Visibility::Hidden);
    ShowSetupPrompt(form);
    auto* canvas = form.findChild<FormCanvas*>();
    QVERIFY(canvas != nullptr);
    const QRect panelOnCanvas = form.Elements().messagePanel.PixelRect();
    const QRect panel(canvas->mapToGlobal(panelOnCanvas.topLeft()), panelOnCanvas.size());
    const QRect screen = form.screen()->availableGeometry();

    QRect dialogFrame;
    QRect windowFrame;
    bool instructionsInTheDialog = true;
    test::WhenModalOpens<PrinterSetupDialog>({}, [&](PrinterSetupDialog& up) {
        auto* dialog = &up;
        // Placed by the X server: shown, then a round trip that brings its last configure events.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QGuiApplication::sync();
        dialogFrame = dialog->frameGeometry();
        windowFrame = form.frameGeometry();
        instructionsInTheDialog =
            dialog->findChild<QLabel*>(QStringLiteral("instructions"))->isVisible();
        dialog->reject();
    });
    ConfigurePrinter(&form, window.services, NoPrinterMessage::Show,
                     [&form] { return PromptShown(form); });
    HidePrompt(form);

    QVERIFY2(messages.told.isEmpty(), qPrintable(messages.told.value(0).text));
    QVERIFY(!dialogFrame.isEmpty());
    const QString where = QStringLiteral("dialog %1,%2 %3x%4; panel %5,%6 %7x%8; screen %9x%10")
                              .arg(dialogFrame.x())
                              .arg(dialogFrame.y())
                              .arg(dialogFrame.width())
                              .arg(dialogFrame.height())
                              .arg(panel.x())
                              .arg(panel.y())
                              .arg(panel.width())
                              .arg(panel.height())
                              .arg(screen.width())
                              .arg(screen.height());
    QVERIFY2(!dialogFrame.intersects(panel), qPrintable(where));
    // With room on the screen beside the window, it does not cover the window at all.
    QVERIFY2(!dialogFrame.intersects(windowFrame), qPrintable(where));
    QVERIFY2(screen.contains(dialogFrame), qPrintable(where));
    // The panel stays in view, so its words are not repeated in the dialog.
    QVERIFY(!instructionsInTheDialog);
}

int main(int argc, char** argv) {
    StartXServer(QStringLiteral("1600x1000x24"));
    int result = 0;
    {
        QApplication app(argc, argv);
        TestSetupDialogUnderX test;
        result = QTest::qExec(&test, argc, argv);
    }
    xServer.reset();
    return result;
}

#include "test_SetupDialogUnderX.moc"
