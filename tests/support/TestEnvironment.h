#pragma once

#include <QString>

namespace tabrino::test {

// True under CI, where a test that cannot run must fail instead of skipping.
bool UnderCi();

// Points this process's printing at a scheduler socket in `home` that nothing listens on, and
// HOME at `home`, so no printer look-up reaches the machine's own printers. Call it
// before the first CUPS call.
void IsolateFromMachinePrinters(const QString& home);

// The program in the build tree (TABRINO_BINARY_DIR), or empty with `why` telling where it
// was looked for when it is not there.
QString BuiltProgram(QString& why);

// Skips the current Qt test loudly with `reason`, or fails it under CI.
#define TABRINO_SKIP_OR_FAIL(reason)                                           \
    do {                                                                       \
        if (::tabrino::test::UnderCi()) {                                      \
            QFAIL(qPrintable(QStringLiteral("cannot run: ") + (reason)));      \
        }                                                                      \
        QSKIP(qPrintable(QStringLiteral("SKIPPED, cannot run: ") + (reason))); \
    } while (false)

}  // namespace tabrino::test
