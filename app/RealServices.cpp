#include "app/RealServices.h"

#include "platform/Bell.h"
#include "platform/CupsSystemImports.h"
#include "platform/PageSetups.h"

namespace tabrino {

struct RealServices::Owned {
    SystemBell bell;
    PageSetups pageSetups;
    CupsSystemImports imports{pageSetups};
};

RealServices::RealServices() : owned_(std::make_unique<Owned>()) {
    services_.bell = &owned_->bell;
    services_.pageSetups = &owned_->pageSetups;
    services_.imports = &owned_->imports;
}

RealServices::~RealServices() = default;

}  // namespace tabrino
