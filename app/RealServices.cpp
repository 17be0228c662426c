#include "app/RealServices.h"

#include "app/PrintModuleLoader.h"
#include "platform/desktop/Bell.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/ProcessStarter.h"
#include "platform/desktop/QtFontDialog.h"

namespace tabrino {

// The print services come from the print module, loaded when the user first prints or sets up
// the printer; the module keeps what the printer set-up chose.
struct RealServices::Owned {
    SystemBell bell;
    QtFontDialog fontDialog;
    SystemClipboard clipboard;
    MessageBoxes messages;
    SystemProcessStarter processes;
    PrintModuleLoader printModule{messages};
    LoadingSystemImports imports{printModule};
    LoadingPrintDialog printDialog{printModule};
    LoadingLabelPrinter printers{printModule};
};

RealServices::RealServices()
    : owned_(std::make_unique<Owned>()),
      services_{.bell = owned_->bell,
                .fontDialog = owned_->fontDialog,
                .printDialog = owned_->printDialog,
                .clipboard = owned_->clipboard,
                .processes = owned_->processes,
                .imports = owned_->imports,
                .printers = owned_->printers,
                .messages = owned_->messages} {}

RealServices::~RealServices() = default;

}  // namespace tabrino
