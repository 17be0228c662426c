#include "app/Program.h"

#include <QApplication>

#include "app/RealServices.h"
#include "app/WindowSet.h"

namespace tabrino {

int RunProgram(QApplication& application) {
    QApplication::setApplicationName(QStringLiteral("Tabrino"));
    QApplication::setDesktopFileName(QStringLiteral("tabrino"));
    RealServices services;
    WindowSet windows(services.Get());
    windows.Start();
    return application.exec();
}

}  // namespace tabrino
