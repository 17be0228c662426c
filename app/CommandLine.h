#pragma once

#include <optional>

class QApplication;

namespace tabrino {

// The command line's first step, before any display is reached: --help and --version answered
// (0), or a desktop session with no display server to reach told on stderr (1); nothing when the
// program goes on to make its application object. Qt aborts on such a session otherwise.
std::optional<int> AnswerBeforeDisplay(int argc, char* argv[]);

// The command line's second step, once the application object has taken Qt's own options: an
// unknown option is reported and ends the program.
void TakeCommandLine(QApplication& application);

}  // namespace tabrino
