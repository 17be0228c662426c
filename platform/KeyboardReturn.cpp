/*
 * Activates the owner's top-level window after another closes, unless that would take the keyboard
 * from a third window.
 */
#include "platform/KeyboardReturn.h"

#include <QApplication>
#include <QWidget>

namespace tabrino {

void GiveKeyboardBack(const QWidget* owner, const QWidget* closing) {
    // `owner` may be any child widget.
    QWidget* const window = owner != nullptr ? owner->window() : nullptr;
    const QWidget* const active = QApplication::activeWindow();
    if (window != nullptr && window->isVisible() && (active == nullptr || active == closing)) {
        window->activateWindow();
    }
}

}  // namespace tabrino
