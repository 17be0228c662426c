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
};

// The system clipboard through QClipboard.
class SystemClipboard : public Clipboard {
public:
    void Clear() override;
    void SetText(const QString& text) override;
    std::optional<QString> Text() const override;
};

}  // namespace tabrino
