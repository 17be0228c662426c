#include "app/RealServices.h"

#include <optional>

#include "platform/desktop/Bell.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/ProcessStarter.h"
#include "platform/desktop/QtFontDialog.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrinterDevice.h"
#include "platform/print/QtPrintDialog.h"
#include "printerconfig/DeviceString.h"

namespace tabrino {

struct RealServices::Owned {
    SystemBell bell;
    QtFontDialog fontDialog;
    SystemClipboard clipboard;
    MessageBoxes messages;
    SystemProcessStarter processes;
    PageSetups pageSetups;
    CupsSystemImports imports{pageSetups};
    std::optional<QtPrintDialog> printDialog;
    std::optional<QtPrinterDevices> printers;
};

RealServices::RealServices() : owned_(std::make_unique<Owned>()) {
    services_.bell = &owned_->bell;
    services_.fontDialog = &owned_->fontDialog;
    services_.clipboard = &owned_->clipboard;
    services_.messages = &owned_->messages;
    services_.processes = &owned_->processes;
    services_.pageSetups = &owned_->pageSetups;
    services_.imports = &owned_->imports;

    // Printing goes to the queue the profile's device string names, the one whose set-up dialog
    // the program opens, and on the paper chosen there.
    const QueueSource defaultQueue = [this] {
        return CupsSystemImports::QueueForDriverField(
            GetDeviceDriver(GetPrinterDevice(owned_->imports)));
    };
    const PageSetupSource setupFor = [this](const QString& queue) {
        return owned_->pageSetups.For(queue);
    };
    owned_->printDialog.emplace(defaultQueue);
    owned_->printers.emplace(defaultQueue, setupFor);
    services_.printDialog = &*owned_->printDialog;
    services_.printers = &*owned_->printers;
}

RealServices::~RealServices() = default;

}  // namespace tabrino
