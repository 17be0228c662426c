#pragma once

namespace tabrino {

class MainWindow;

// Set Fonts: opens the font dialog on line `line`'s font and, when the user confirms, gives the
// line the chosen face, size, style and colour (never strikeout), the focus and a fresh Current
// Font box. A cancel changes nothing.
void ChooseLineFont(MainWindow& form, int line);

}  // namespace tabrino
