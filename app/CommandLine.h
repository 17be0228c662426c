#pragma once

#include <optional>

class QApplication;

namespace tabrino {

// The command line's first step, before any display is reached: --help and --version answered
// (0), or a desktop session with no display server to reach told on stderr (1); nothing when the
// program goes on to make its application object. Qt aborts on such a session otherwise.
std::optional<int> AnswerBeforeDisplay(int argc, char* argv[]);

// Around the making of the application object: Qt's messages are held back while it reaches the
// windowing system, so that a platform that cannot be started gives one line and status 1
// instead of Qt's lines and its abort; once it has started, the held messages go out as Qt
// would have written them.
void HoldQtMessagesWhileStarting();
void ReleaseQtMessages();

// The command line's second step, once the application object has taken Qt's own options: an
// unknown option is reported and ends the program.
void TakeCommandLine(QApplication& application);

}  // namespace tabrino
