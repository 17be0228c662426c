#pragma once

#include "platform/Messages.h"

namespace tabrino {

// Messages as the desktop's own warning message boxes.
class MessageBoxes : public Messages {
public:
    void Tell(QWidget* owner, const QString& title, const QString& text) override;
};

}  // namespace tabrino
