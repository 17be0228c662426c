#include "printerconfig/ConfigurePrinter.h"

#include "platform/SystemImports.h"
#include "printerconfig/DeviceString.h"

namespace tabrino {

namespace {
constexpr int kFirstValidModule = 32;
}

void ConfigurePrinter(QWidget* mainWindow, SystemImports& imports) {
    const QString device = GetPrinterDevice(imports);
    // An entry without both commas names no driver; it is taken as no entry at all.
    if (device.isEmpty() || !IsCompleteDevice(device)) {
        return;
    }
    const QString name = GetDeviceName(device);
    const QString port = GetDevicePort(device);
    const int module = imports.LoadLibrary(GetDeviceDriver(device) + QStringLiteral(".drv"));
    if (module < kFirstValidModule) {
        return;
    }
    imports.agDeviceMode(mainWindow, module, name, port);
    imports.FreeLibrary(module);
}

}  // namespace tabrino
