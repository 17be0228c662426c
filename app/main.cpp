#include <QApplication>

#include "app/RealServices.h"
#include "app/WindowSet.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tabrino"));
    QApplication::setDesktopFileName(QStringLiteral("tabrino"));
    tabrino::RealServices services;
    tabrino::WindowSet windows(services.Get());
    windows.Start();
    return QApplication::exec();
}
