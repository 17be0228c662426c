#pragma once

#include <optional>

namespace tabrino {

// The command line, read before any display is reached and answered in the user's language:
// --help and --version answered (0), an unknown option or a stray argument named in one line on
// stderr (2), a desktop session with no display server to reach told there (1); nothing when the
// program goes on to make its application object. Qt aborts on such a session otherwise.
std::optional<int> AnswerBeforeDisplay(int argc, char* argv[]);

// Around the making of the application object: Qt's messages are held back while it reaches the
// windowing system, so that a platform that cannot be started gives one line and status 1
// instead of Qt's lines and its abort; once it has started, the held messages go out as Qt
// would have written them.
void HoldQtMessagesWhileStarting();
void ReleaseQtMessages();

}  // namespace tabrino
