#include "printerconfig/ConfigurePrinter.h"

#include <QCoreApplication>

#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/SystemImports.h"
#include "printerconfig/DeviceString.h"

namespace tabrino {

namespace {

constexpr int kFirstValidModule = 32;

void Tell(QWidget* mainWindow, const Services& outside, const QString& text) {
    outside.messages.Tell(mainWindow,
                          QCoreApplication::translate("ConfigurePrinter", "Printer Setup"), text);
}

void TellNoAnswer(QWidget* mainWindow, const Services& outside) {
    Tell(mainWindow, outside,
         QCoreApplication::translate(
             "ConfigurePrinter",
             "The printing system did not answer within a few seconds, so the printer cannot be "
             "set up now. Check that CUPS is running, then try again."));
}

}  // namespace

Answer ConfigurePrinter(QWidget* mainWindow, const Services& outside, NoPrinterMessage message) {
    const bool tell = message == NoPrinterMessage::Show;
    SystemImports& imports = outside.imports;
    const QString device = GetPrinterDevice(imports);
    // An entry without both commas names no driver; it is taken as no entry at all.
    if (device.isEmpty() || !IsCompleteDevice(device)) {
        if (imports.LastError() == SystemImports::Error::Timeout) {
            if (tell) {
                TellNoAnswer(mainWindow, outside);
            }
            return Answer::NoAnswer;
        }
        if (tell) {
            Tell(mainWindow, outside,
                 QCoreApplication::translate(
                     "ConfigurePrinter",
                     "There is no default printer to set up. Choose one with the command "
                     "lpoptions -d NAME or in the desktop's printer settings, then try again."));
        }
        return Answer::NotThere;
    }
    const QString name = GetDeviceName(device);
    const QString port = GetDevicePort(device);
    const int module = imports.LoadLibrary(GetDeviceDriver(device) + QStringLiteral(".drv"));
    if (module < kFirstValidModule) {
        if (imports.LastError() != SystemImports::Error::Timeout) {
            return Answer::NotThere;
        }
        if (tell) {
            TellNoAnswer(mainWindow, outside);
        }
        return Answer::NoAnswer;
    }
    imports.agDeviceMode(mainWindow, module, name, port);
    imports.FreeLibrary(module);
    return Answer::Found;
}

}  // namespace tabrino
