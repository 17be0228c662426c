#include "app/RealServices.h"

#include "app/PrintModuleLoader.h"
#include "platform/desktop/Bell.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/ProcessStarter.h"
#include "platform/desktop/QtFontDialog.h"

namespace tabrino {

// The print services come from the print module, loaded when the user first prints or sets up
// the printer; the module keeps what the printer set-up chose, so a program that loads it on
// first use hands out no page set-ups.
struct RealServices::Owned {
    // `source`: the folders to load the print module from, or a factory linked in.
    template <typename Source>
    explicit Owned(Source source) : printModule(messages, std::move(source)) {}

    SystemBell bell;
    QtFontDialog fontDialog;
    SystemClipboard clipboard;
    MessageBoxes messages;
    SystemProcessStarter processes;
    PrintModuleLoader printModule;
    LoadingSystemImports imports{printModule};
    LoadingPrintDialog printDialog{printModule};
    LoadingLabelPrinter printers{printModule};
};

RealServices::RealServices(QStringList printModulePlaces)
    : owned_(std::make_unique<Owned>(std::move(printModulePlaces))) {
    Wire();
}

RealServices::RealServices(PrintModuleFactory linkedPrintModule)
    : owned_(std::make_unique<Owned>(linkedPrintModule)) {
    Wire();
    // Linked in, the print services cost nothing to make now, and their page set-ups can be
    // handed out with the rest.
    services_.pageSetups = &owned_->printModule.Get(nullptr)->Setups();
}

void RealServices::Wire() {
    services_.bell = &owned_->bell;
    services_.fontDialog = &owned_->fontDialog;
    services_.clipboard = &owned_->clipboard;
    services_.messages = &owned_->messages;
    services_.processes = &owned_->processes;
    services_.imports = &owned_->imports;
    services_.printDialog = &owned_->printDialog;
    services_.printers = &owned_->printers;
}

RealServices::~RealServices() = default;

QStringList RealServices::InstalledPrintModulePlaces() {
    return PrintModuleLoader::InstalledPlaces();
}

bool RealServices::PrintModuleLoaded() const {
    return owned_->printModule.Loaded() != nullptr;
}

}  // namespace tabrino
