#pragma once

#include <optional>

#include "platform/desktop/Clipboard.h"

namespace tabrino::test {

// A clipboard of a test's own, answering in advance, to tell the Edit commands apart from a
// line's built-in clipboard handling (which goes to the system clipboard).
class PrivateClipboard : public Clipboard {
public:
    void Clear() override { text.reset(); }
    void SetText(const QString& value) override { text = value; }
    std::optional<QString> Text() const override { return text; }
    std::optional<QString> SelectionText() const override { return selection; }
    std::optional<QString> text;
    std::optional<QString> selection;  // the desktop's selection buffer
};

}  // namespace tabrino::test
