#pragma once

#include <memory>

#include "platform/Services.h"

namespace tabrino {

// The real desktop services of a running program, owned for its whole run. The print services
// come from the print module, looked for where the program is installed (or built).
class RealServices {
public:
    RealServices();
    ~RealServices();
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    const Services& Get() const { return services_; }

private:
    struct Owned;

    std::unique_ptr<Owned> owned_;
    Services services_;
};

}  // namespace tabrino
