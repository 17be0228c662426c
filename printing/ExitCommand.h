#pragma once

#include <functional>

namespace tabrino {

class MainWindow;

// Ends the program: every window closes.
using EndProgram = std::function<void()>;

// The Exit command. After a Print Label that took the user through the printer's set-up, the
// lines give way to the reset prompt and the set-up dialog opens once more; then the program ends.
// The prompt stays up until the window is gone.
void Exit(MainWindow& form, const EndProgram& endProgram);

}  // namespace tabrino
