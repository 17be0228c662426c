#include "printerconfig/ConfigurePrinter.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

#include "platform/Messages.h"
#include "platform/PrinterVariables.h"
#include "platform/Services.h"
#include "platform/ShownText.h"
#include "platform/SystemImports.h"
#include "printerconfig/DeviceString.h"

namespace tabrino {

namespace {

void Tell(QWidget* mainWindow, const Services& outside, const QString& text) {
    outside.messages.Tell(mainWindow,
                          QCoreApplication::translate("ConfigurePrinter", "Printer Setup"), text);
}

// Whether `error` is a printing system that did not give what was asked for: no answer, or a
// refusal.
bool PrintingSystemFailed(SystemImports::Error error) {
    return error != SystemImports::Error::None && error != SystemImports::Error::FileNotFound;
}

// Why the printing system gave nothing to set up, in its own words where it has them (busy, not
// allowed...), with what to do about it, except at Exit, where nothing is to be tried again.
void TellWhyNot(QWidget* mainWindow, const Services& outside, bool atExit) {
    const SystemImports::ErrorText why = outside.imports.LastErrorText();
    // No answer at all keeps the words below, which say what to look at.
    if (outside.imports.LastError() != SystemImports::Error::Timeout && !why.cause.isEmpty()) {
        QString text = (atExit ? QCoreApplication::translate("ConfigurePrinter",
                                                             "The printer cannot be reset now.")
                               : QCoreApplication::translate("ConfigurePrinter",
                                                             "The printer cannot be set up now.")) +
                       QStringLiteral("\n\n") + why.cause;
        if (!atExit && !why.advice.isEmpty()) {
            text += QLatin1Char(' ') + why.advice;
        }
        Tell(mainWindow, outside, text);
        return;
    }
    Tell(mainWindow, outside,
         atExit ? QCoreApplication::translate(
                      "ConfigurePrinter",
                      "The printing system did not answer within a few seconds, so the printer "
                      "cannot be reset now. Check that CUPS is running.")
                : QCoreApplication::translate(
                      "ConfigurePrinter",
                      "The printing system did not answer within a few seconds, so the printer "
                      "cannot be set up now. Check that CUPS is running, then try again."));
}

// Why there is no default printer to set up.
QString NoDefaultPrinterText() {
    if (const std::optional<NamedPrinter> named = PrinterNamedByEnvironment()) {
        return QCoreApplication::translate(
                   "ConfigurePrinter",
                   "The printer \"%1\", named by the environment variable %2, does not exist, "
                   "so there is no printer to set up. Unset %2, or set it to the name of a "
                   "printer that exists (lpstat -p lists them).")
            .arg(InertText(named->name), named->variable);
    }
    return QCoreApplication::translate(
        "ConfigurePrinter",
        "There is no default printer to set up. Choose one with the command "
        "lpoptions -d NAME or in the desktop's printer settings, then try again.");
}

// A queue name as CUPS itself would refuse it: with control characters or a "/" (only a
// foreign print server hands out such a name). Empty when the name is one CUPS accepts;
// otherwise the name as it can be shown.
QString RefusedQueueName(const QString& name) {
    constexpr char16_t kLastControl = 0x1F;
    constexpr char16_t kDelete = 0x7F;
    const bool refused = std::any_of(name.cbegin(), name.cend(), [](QChar c) {
        return c.unicode() <= kLastControl || c.unicode() == kDelete || c == QLatin1Char('/');
    });
    return refused ? InertText(name) : QString();
}

}  // namespace

Answer ConfigurePrinter(QWidget* mainWindow, const Services& outside, NoPrinterMessage message,
                        const ShowInstructions& instructions) {
    const bool atExit = message == NoPrinterMessage::ShowAtExit;
    const bool tell = message == NoPrinterMessage::Show || atExit;
    SystemImports& imports = outside.imports;
    const QString device = GetPrinterDevice(imports);
    // An entry without both commas names no driver; it is taken as no entry at all.
    if (device.isEmpty() || !IsCompleteDevice(device)) {
        if (PrintingSystemFailed(imports.LastError())) {
            // A printer may be there: its instructions go up, with why it cannot be set up.
            if (instructions) {
                instructions();
            }
            if (tell) {
                TellWhyNot(mainWindow, outside, atExit);
            }
            return Answer::NoAnswer;
        }
        // At Exit there is then no printer to reset, and nothing to say about one.
        if (message == NoPrinterMessage::Show) {
            Tell(mainWindow, outside, NoDefaultPrinterText());
        }
        return Answer::NotThere;
    }
    const QString name = GetDeviceName(device);
    if (const QString refused = RefusedQueueName(name); !refused.isEmpty()) {
        // Told at every step, Print Label's too: the Print dialog that follows would name the
        // printer as if it had been set up.
        Tell(mainWindow, outside,
             QCoreApplication::translate(
                 "ConfigurePrinter",
                 "The default printer's name, \"%1\", holds characters that CUPS does not "
                 "accept in a printer name (control characters or \"/\"), so this printer cannot "
                 "be set up. Choose another default printer with the command lpoptions -d NAME "
                 "or in the desktop's printer settings.")
                 .arg(refused));
        return Answer::NotThere;
    }
    const QString port = GetDevicePort(device);
    const SetupInstructions shown = instructions ? instructions() : SetupInstructions{};
    const int module = imports.LoadLibrary(GetDeviceDriver(device) + QStringLiteral(".drv"));
    if (module < kFirstModuleHandle) {
        if (!PrintingSystemFailed(imports.LastError())) {
            return Answer::NotThere;
        }
        if (tell) {
            TellWhyNot(mainWindow, outside, atExit);
        }
        return Answer::NoAnswer;
    }
    imports.agDeviceMode(mainWindow, module, name, port, shown);
    imports.FreeLibrary(module);
    return Answer::Found;
}

}  // namespace tabrino
