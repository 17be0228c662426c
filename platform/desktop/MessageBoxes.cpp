/*
 * Shows a modal warning with a single OK button, then returns the keyboard to the owner's window.
 */
#include "platform/desktop/MessageBoxes.h"

#include <QMessageBox>

#include "platform/KeyboardReturn.h"
#include "platform/PlainButtons.h"

namespace tabrino {

void MessageBoxes::Tell(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("message"));
    DropButtonIcons(box.buttons());
    box.exec();
    // The box still exists here, so its address can be compared.
    GiveKeyboardBack(owner, &box);
}

}  // namespace tabrino
