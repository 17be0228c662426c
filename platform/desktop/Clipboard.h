#pragma once

#include <QString>
#include <optional>

namespace tabrino {

// The desktop clipboard, text only.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Empties the clipboard of every format.
    virtual void Clear() = 0;
    virtual void SetText(const QString& text) = 0;
    // The clipboard's text, or nothing when it holds no text (an empty text is still a text).
    virtual std::optional<QString> Text() const = 0;
    // The text of the desktop's selection buffer (what was last selected anywhere, which the
    // middle mouse button pastes), or nothing where the desktop has no such buffer or it holds no
    // text.
    virtual std::optional<QString> SelectionText() const { return std::nullopt; }
};

// The system clipboard through QClipboard.
class SystemClipboard : public Clipboard {
public:
    void Clear() override;
    void SetText(const QString& text) override;
    std::optional<QString> Text() const override;
    std::optional<QString> SelectionText() const override;
};

}  // namespace tabrino
