#pragma once

#include "platform/Desktop.h"

namespace tabrino {

// Starts other programs through QProcess::startDetached.
class SystemProcessStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program) override;
};

}  // namespace tabrino
