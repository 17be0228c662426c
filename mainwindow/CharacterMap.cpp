/*
 * Goes through a fixed list of programs and stops at the first that starts, so the beep and the
 * message come only after every one has failed. The message is built from the same list.
 */
#include "mainwindow/CharacterMap.h"

#include <QCoreApplication>

#include "platform/Desktop.h"
#include "platform/Messages.h"

namespace tabrino {

// A name added here is both tried and suggested to the user, since NoCharacterMapText joins this
// list into its %1.
QStringList CharacterMapPrograms() {
    return {QStringLiteral("gucharmap"), QStringLiteral("gnome-characters"),
            QStringLiteral("kcharselect")};
}

QString NoCharacterMapTitle() {
    return QCoreApplication::translate("tabrino::CharacterMap", "Character Map");
}

QString NoCharacterMapText() {
    return QCoreApplication::translate(
               "tabrino::CharacterMap",
               "No character map was found. To pick special characters, install one of the "
               "packages %1, then choose Character Map again.")
        .arg(CharacterMapPrograms().join(QStringLiteral(", ")));
}

void StartCharacterMap(ProcessStarter& processes, Bell& bell, Messages& messages, QWidget* owner) {
    for (const QString& program : CharacterMapPrograms()) {
        if (processes.StartDetached(program)) {
            return;
        }
    }
    // The beep comes at once; the message then says what the beep is about.
    bell.Beep();
    messages.Tell(owner, NoCharacterMapTitle(), NoCharacterMapText());
}

}  // namespace tabrino
