#pragma once

class QStyle;

namespace tabrino {

// The desktop's own style for every window of the program, but for one icon it would otherwise
// load for nothing: the menu bar's extension button, shown only when the menus do not fit on the
// bar, which the main window's two menus always do. Qt loads that icon's picture as each menu
// bar is made, through the image plugins it first has to find; here the picture is loaded when
// the button is first painted, if ever. Everything else is the desktop style's, unchanged.
// Install once, before the first window: QApplication::setStyle(MakeWindowsStyle()).
QStyle* MakeWindowsStyle();

}  // namespace tabrino
