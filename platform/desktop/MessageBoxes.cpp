#include "platform/desktop/MessageBoxes.h"

#include <QMessageBox>

namespace tabrino {

void MessageBoxes::Tell(QWidget* owner, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("message"));
    box.exec();
}

}  // namespace tabrino
