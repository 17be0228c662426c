#include "platform/desktop/MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/PlainButtons.h"

namespace tabrino {

void MessageBoxes::Tell(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("message"));
    DropButtonIcons(box.buttons());
    box.exec();
    // Without a window manager nothing hands the keyboard back to the window the box was
    // over once the box has gone; the next key would go nowhere.
    QWidget* const window = owner != nullptr ? owner->window() : nullptr;
    const QWidget* const active = QApplication::activeWindow();
    if (window != nullptr && window->isVisible() && (active == nullptr || active == &box)) {
        window->activateWindow();
    }
}

}  // namespace tabrino
