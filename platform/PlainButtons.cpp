/*
 * Sets a null icon on each button given; no pointer may be null.
 */
#include "platform/PlainButtons.h"

#include <QAbstractButton>
#include <QIcon>

namespace tabrino {

void DropButtonIcons(const QList<QAbstractButton*>& buttons) {
    for (QAbstractButton* button : buttons) {
        button->setIcon(QIcon());
    }
}

}  // namespace tabrino
