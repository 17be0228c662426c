#include "app/RealServices.h"

#include "platform/Bell.h"

namespace tabrino {

struct RealServices::Owned {
    SystemBell bell;
};

RealServices::RealServices() : owned_(std::make_unique<Owned>()) {
    services_.bell = &owned_->bell;
}

RealServices::~RealServices() = default;

}  // namespace tabrino
