#pragma once

#include <QStringList>

class QWidget;

namespace tabrino {

class Bell;
class Messages;
class ProcessStarter;

// The desktop character maps the Character Map command looks for, in the order it tries them.
// Each is started by the name of the Debian package that ships it.
QStringList CharacterMapPrograms();

// Character Map: starts the first of CharacterMapPrograms that can be started, as an independent
// process that is not waited for; every call starts a new one. When none can be started the
// program beeps once and tells the user, over `owner`, that no character map was found and which
// packages provide one; then it goes on.
void StartCharacterMap(ProcessStarter& processes, Bell& bell, Messages& messages, QWidget* owner);

// The message shown when no character map could be started, in the user's language.
QString NoCharacterMapTitle();
QString NoCharacterMapText();

}  // namespace tabrino
