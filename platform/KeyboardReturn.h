#pragma once

class QWidget;

namespace tabrino {

// Once a window of the program has closed over `owner`'s window (a dialog, a message box):
// without a window manager nothing hands the keyboard back to that window, and the next key
// would go nowhere. Activates it when it is showing and no window of the program is active, or
// only `closing`, which is on its way out; Qt then gives the focus back to the widget that had
// it. Where another window is active (a window manager did its work, or a command opened one on
// purpose), or `owner` is null, nothing changes.
void GiveKeyboardBack(const QWidget* owner, const QWidget* closing = nullptr);

}  // namespace tabrino
