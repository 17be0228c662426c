#pragma once

#include <QString>

namespace tabrino {

// Starts other programs as independent processes.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts `program`, a bare name looked up on PATH, without arguments and without a shell, and
    // does not wait for it. True when it was started.
    virtual bool StartDetached(const QString& program) = 0;
};

class SystemProcessStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program) override;
};

}  // namespace tabrino
