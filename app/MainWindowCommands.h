#pragma once

namespace tabrino {

class MainWindow;
class WindowSet;

// Connects the main window's buttons and menu items to the commands they run. Commands that
// open or close the program's other windows go through the window set.
void ConnectMainWindowCommands(MainWindow& form, WindowSet& windows);

}  // namespace tabrino
