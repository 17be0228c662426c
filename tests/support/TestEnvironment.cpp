/*
 * Reads and sets environment variables of the whole process, which child processes started
 * afterwards inherit by default.
 */
#include "TestEnvironment.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace tabrino::test {

bool UnderCi() {
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

void IsolateFromMachinePrinters(const QString& home) {
    qputenv("CUPS_SERVER", (home + QStringLiteral("/no-scheduler.sock")).toUtf8());
    qputenv("HOME", home.toUtf8());
}

QString BuiltProgram(QString& why) {
    const QString binaryDir = qEnvironmentVariable("TABRINO_BINARY_DIR");
    QString program = QDir(binaryDir).filePath(QStringLiteral("tabrino"));
    // An empty directory is refused by itself, as the path would then be relative and could match
    // a `tabrino` in the working directory.
    if (binaryDir.isEmpty() || !QFileInfo(program).isExecutable()) {
        why = QStringLiteral("the built program is not at ") + program;
        return {};
    }
    return program;
}

}  // namespace tabrino::test
