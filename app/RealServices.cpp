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
    : RealServices(std::make_unique<Owned>(std::move(printModulePlaces))) {}

RealServices::RealServices(PrintModuleFactory linkedPrintModule)
    : RealServices(std::make_unique<Owned>(linkedPrintModule)) {
    // Linked in, the print services cost nothing to make now, and what the printer set-up
    // chooses can be read from the start.
    owned_->printModule.Get(nullptr);
}

RealServices::RealServices(std::unique_ptr<Owned> owned)
    : owned_(std::move(owned)),
      services_{.bell = owned_->bell,
                .fontDialog = owned_->fontDialog,
                .printDialog = owned_->printDialog,
                .clipboard = owned_->clipboard,
                .processes = owned_->processes,
                .imports = owned_->imports,
                .printers = owned_->printers,
                .messages = owned_->messages} {}

RealServices::~RealServices() = default;

QStringList RealServices::InstalledPrintModulePlaces() {
    return PrintModuleLoader::InstalledPlaces();
}

PrintModule* RealServices::LoadedPrintModule() const {
    return owned_->printModule.Loaded();
}

}  // namespace tabrino
