#pragma once

#include "platform/Desktop.h"

namespace tabrino {

// The system clipboard through QClipboard.
class SystemClipboard : public Clipboard {
public:
    void Clear() override;
    void SetText(const QString& text) override;
    std::optional<QString> Text() const override;
    std::optional<QString> SelectionText() const override;
};

}  // namespace tabrino
