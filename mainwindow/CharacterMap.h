#pragma once

#include <QStringList>

namespace tabrino {

class Bell;
class ProcessStarter;

// The desktop character maps the Character Map command looks for, in the order it tries them.
QStringList CharacterMapPrograms();

// Character Map: starts the first of CharacterMapPrograms that can be started, as an independent
// process that is not waited for; every call starts a new one. When none can be started the
// program goes on and beeps once.
void StartCharacterMap(ProcessStarter& processes, Bell& bell);

}  // namespace tabrino
