#pragma once

#include <QStringList>
#include <memory>

#include "platform/PrintModule.h"
#include "platform/Services.h"

namespace tabrino {

// The real desktop services of a running program, owned for its whole run.
class RealServices {
public:
    // `printModulePlaces`: the folders the print module is looked for in, in order.
    explicit RealServices(QStringList printModulePlaces = InstalledPrintModulePlaces());
    // With the print services of `linkedPrintModule`, a factory linked into the caller, in place
    // of the loaded module.
    explicit RealServices(PrintModuleFactory linkedPrintModule);
    ~RealServices();
    RealServices(const RealServices&) = delete;
    RealServices& operator=(const RealServices&) = delete;

    const Services& Get() const { return services_; }
    // The print module once printing has been asked for (at once when it is linked in), or
    // nullptr; for code that needs what the printer set-up chose.
    PrintModule* LoadedPrintModule() const;

    // Beside the executable, then where the package installs the print module.
    static QStringList InstalledPrintModulePlaces();

private:
    struct Owned;
    explicit RealServices(std::unique_ptr<Owned> owned);

    std::unique_ptr<Owned> owned_;
    Services services_;
};

}  // namespace tabrino
