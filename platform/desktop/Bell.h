#pragma once

#include "platform/Desktop.h"

namespace tabrino {

// The desktop's beep through QApplication.
class SystemBell : public Bell {
public:
    void Beep() override;
};

}  // namespace tabrino
