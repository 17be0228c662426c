#pragma once

#include <QList>

class QAbstractButton;

namespace tabrino {

// Takes the icons off a dialog's buttons, the standard ones a style gives them included: the
// windows these dialogs follow have text-only buttons, and on X11 each standard icon a dialog
// paints is kept in Qt's pixmap cache under that icon's own key, so that a session that opens
// the dialogs again and again would keep growing. Texts, roles, default button and shortcuts stay.
void DropButtonIcons(const QList<QAbstractButton*>& buttons);

}  // namespace tabrino
