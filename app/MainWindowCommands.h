#pragma once

namespace tabrino {

class Form1;

// Connects the main window's buttons and menu items to the commands they run.
void ConnectMainWindowCommands(Form1& form);

}  // namespace tabrino
