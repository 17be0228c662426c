#include "app/RealServices.h"

#include <optional>

#include "platform/Bell.h"
#include "platform/Clipboard.h"
#include "platform/PageSetups.h"
#include "platform/PrinterDevice.h"
#include "platform/ProcessStarter.h"
#include "platform/QtFontDialog.h"
#include "platform/QtPrintDialog.h"
#include "printerconfig/DeviceString.h"

namespace tabrino {

struct RealServices::Owned {
    SystemBell bell;
    QtFontDialog fontDialog;
    SystemClipboard clipboard;
    SystemProcessStarter processes;
    std::optional<QtPrintDialog> printDialog;
    std::optional<QtPrinterDevices> printers;
};

RealServices::RealServices() : owned_(std::make_unique<Owned>()) {
    services_.bell = &owned_->bell;
    services_.fontDialog = &owned_->fontDialog;
    services_.clipboard = &owned_->clipboard;
    services_.processes = &owned_->processes;

    // Printing goes to the queue named in the profile's device string, the one whose set-up dialog
    // the program opens, and on the paper chosen there. Without the profile, Qt's default printer.
    QueueSource defaultQueue;
    if (services_.imports != nullptr) {
        defaultQueue = [this] { return GetDeviceName(GetPrinterDevice(*services_.imports)); };
    }
    const PageSetupSource setupFor = [this](const QString& queue) -> std::optional<PageSetup> {
        if (services_.pageSetups == nullptr) {
            return std::nullopt;
        }
        return services_.pageSetups->For(queue);
    };
    owned_->printDialog.emplace(defaultQueue);
    owned_->printers.emplace(defaultQueue, setupFor);
    services_.printDialog = &*owned_->printDialog;
    services_.printers = &*owned_->printers;
}

RealServices::~RealServices() = default;

}  // namespace tabrino
