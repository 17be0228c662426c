#include "platform/desktop/ProcessStarter.h"

#include <QProcess>
#include <QStandardPaths>

namespace tabrino {

bool SystemProcessStarter::StartDetached(const QString& program) {
    // Only a program found on PATH runs, by its full path; nothing goes through a shell.
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        return false;
    }
    return QProcess::startDetached(path, {});
}

}  // namespace tabrino
