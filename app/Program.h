#pragma once

class QApplication;

namespace tabrino {

class FontConfigurationAhead;

// Runs Tabrino in an application object made by the caller: the translations for the user's
// language, the real services, the window set, the About window first; returns when the program
// ends. `fonts` was started before the application object was made; the first window waits for it.
int RunProgram(QApplication& application, FontConfigurationAhead& fonts);

}  // namespace tabrino
