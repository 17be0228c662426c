#pragma once

#include "platform/form/FormDefinition.h"

class QMainWindow;
class QWidget;

namespace tabrino {

class FormCanvas;
class MenuActions;

// Makes `window` the top-level window its table describes, before it is first shown: the
// table's name as its object name, its caption as the title, the frame it gives, a canvas built
// from the table as the client area at the table's client size (fixed unless the frame is
// sizable), and destruction when the window closes. A main window also gets the table's menus on
// its menu bar, recorded in `menus`. Returns the canvas, which the window owns.
FormCanvas& HostForm(QWidget& window, const FormDef& def);
FormCanvas& HostForm(QMainWindow& window, const FormDef& def, MenuActions& menus);

}  // namespace tabrino
