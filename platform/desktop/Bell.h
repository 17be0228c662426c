#pragma once

namespace tabrino {

// The desktop's beep.
class Bell {
public:
    virtual ~Bell() = default;
    virtual void Beep() = 0;
};

class SystemBell : public Bell {
public:
    void Beep() override;
};

}  // namespace tabrino
