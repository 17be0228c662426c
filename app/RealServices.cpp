#include "app/RealServices.h"

#include "platform/Bell.h"
#include "platform/Clipboard.h"
#include "platform/ProcessStarter.h"
#include "platform/QtFontDialog.h"
#include "platform/CupsSystemImports.h"
#include "platform/PageSetups.h"

namespace tabrino {

struct RealServices::Owned {
    SystemBell bell;
    QtFontDialog fontDialog;
    SystemClipboard clipboard;
    SystemProcessStarter processes;
    PageSetups pageSetups;
    CupsSystemImports imports{pageSetups};
};

RealServices::RealServices() : owned_(std::make_unique<Owned>()) {
    services_.bell = &owned_->bell;
    services_.fontDialog = &owned_->fontDialog;
    services_.clipboard = &owned_->clipboard;
    services_.processes = &owned_->processes;
    services_.pageSetups = &owned_->pageSetups;
    services_.imports = &owned_->imports;
}

RealServices::~RealServices() = default;

}  // namespace tabrino
