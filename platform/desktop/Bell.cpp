/*
 * Passes the beep to Qt's static call and keeps no state.
 */
#include "platform/desktop/Bell.h"

#include <QApplication>

namespace tabrino {

void SystemBell::Beep() {
    QApplication::beep();
}

}  // namespace tabrino
