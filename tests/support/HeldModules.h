#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "platform/SystemImports.h"

namespace tabrino::test {

// How many driver modules `imports` still holds, found the way a caller would meet them: each
// handle a load may have given (they count up from kFirstModuleHandle; no test loads more than
// kHandlesProbed) is handed to the set-up dialog call, which refuses a handle it does not hold
// (-1) and opens the dialog of one it does; such a dialog is cancelled at once.
inline constexpr int kHandlesProbed = 1024;
inline int HeldModules(SystemImports& imports) {
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->reject();
        }
    });
    cancel.start(10);
    int held = 0;
    for (int module = kFirstModuleHandle; module < kFirstModuleHandle + kHandlesProbed; ++module) {
        if (imports.agDeviceMode(nullptr, module, QString(), QString(), {}) != -1) {
            ++held;
        }
    }
    return held;
}

}  // namespace tabrino::test
