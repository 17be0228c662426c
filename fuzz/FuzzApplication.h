#pragma once

#include <QApplication>
#include <cstdlib>

namespace tabrino::fuzz {

// For targets that drive widgets (a line of the main window): one QApplication for the whole
// fuzz run, on the offscreen platform so no display is needed. Call it from
// LLVMFuzzerInitialize.
inline QApplication& FuzzApplication() {
    static int argc = 1;
    static char name[] = "tabrino-fuzz";
    static char* argv[] = {name, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QApplication application(argc, argv);
    return application;
}

}  // namespace tabrino::fuzz
