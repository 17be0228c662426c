#include "mainwindow/CharacterMap.h"

#include "platform/desktop/Bell.h"
#include "platform/desktop/ProcessStarter.h"

namespace tabrino {

QStringList CharacterMapPrograms() {
    return {QStringLiteral("gucharmap"), QStringLiteral("gnome-characters"),
            QStringLiteral("kcharselect")};
}

void StartCharacterMap(ProcessStarter& processes, Bell& bell) {
    for (const QString& program : CharacterMapPrograms()) {
        if (processes.StartDetached(program)) {
            return;
        }
    }
    bell.Beep();
}

}  // namespace tabrino
