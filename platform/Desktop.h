#pragma once

#include <QString>
#include <optional>

namespace tabrino {

// The small desktop services the windows reach, as the domain sees them. Their implementations
// (platform/desktop) are handed in by the program's wiring; the domain never includes those.

// The desktop's beep.
class Bell {
public:
    virtual ~Bell() = default;
    virtual void Beep() = 0;
};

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

// Starts other programs as independent processes.
class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    // Starts `program`, a bare name looked up on PATH, without arguments and without a shell, and
    // does not wait for it. True when it was started.
    virtual bool StartDetached(const QString& program) = 0;
};

}  // namespace tabrino
