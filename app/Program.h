#pragma once

class QApplication;

namespace tabrino {

// Runs Tabrino in an application object made by the caller: the translations for the user's
// language, the real services, the window set, the About window first; returns when the program
// ends.
int RunProgram(QApplication& application);

}  // namespace tabrino
