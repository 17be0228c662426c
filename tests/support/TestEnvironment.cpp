#include "TestEnvironment.h"

#include <QtGlobal>

namespace tabrino::test {

bool UnderCi() {
    return qEnvironmentVariable("CI") == QLatin1String("true");
}

void IsolateFromMachinePrinters(const QString& home) {
    qputenv("CUPS_SERVER", (home + QStringLiteral("/no-scheduler.sock")).toUtf8());
    qputenv("HOME", home.toUtf8());
}

}  // namespace tabrino::test
