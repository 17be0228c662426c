#include "app/RealServices.h"

#include "platform/desktop/Bell.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/ProcessStarter.h"
#include "platform/desktop/QtFontDialog.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PageSetups.h"

namespace tabrino {

struct RealServices::Owned {
    SystemBell bell;
    QtFontDialog fontDialog;
    SystemClipboard clipboard;
    MessageBoxes messages;
    SystemProcessStarter processes;
    PageSetups pageSetups;
    CupsSystemImports imports{pageSetups};
    LabelPrintDialogs printDialog;
    CupsLabelPrinter printers{pageSetups};
};

RealServices::RealServices() : owned_(std::make_unique<Owned>()) {
    services_.bell = &owned_->bell;
    services_.fontDialog = &owned_->fontDialog;
    services_.clipboard = &owned_->clipboard;
    services_.messages = &owned_->messages;
    services_.processes = &owned_->processes;
    services_.pageSetups = &owned_->pageSetups;
    services_.imports = &owned_->imports;
    services_.printDialog = &owned_->printDialog;
    services_.printers = &owned_->printers;
}

RealServices::~RealServices() = default;

}  // namespace tabrino
