#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace tabrino {

// A printer the environment names as the default, and the variable that names it.
struct NamedPrinter {
    QString name;
    QString variable;  // "LPDEST" or "PRINTER"
};

// The default printer the user's environment names, as the printing system reads it: LPDEST
// first, then PRINTER (which names no printer when it holds "lp", the traditional default);
// nothing when neither names one. Such a name wins over the lpoptions default, so when that
// printer does not exist there is no default printer at all. The look-up of the default printer
// and the messages that name the variable both go by this, so that no message blames a
// variable the look-up passed over.
inline std::optional<NamedPrinter> PrinterNamedByEnvironment() {
    const QString lpdest = qEnvironmentVariable("LPDEST");
    if (!lpdest.isEmpty()) {
        return NamedPrinter{lpdest, QStringLiteral("LPDEST")};
    }
    const QString printer = qEnvironmentVariable("PRINTER");
    if (!printer.isEmpty() && printer != QLatin1String("lp")) {
        return NamedPrinter{printer, QStringLiteral("PRINTER")};
    }
    return std::nullopt;
}

}  // namespace tabrino
