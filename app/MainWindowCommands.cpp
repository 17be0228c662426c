#include "app/MainWindowCommands.h"

#include <QAction>

#include "app/WindowSet.h"
#include "mainwindow/Form1.h"

namespace tabrino {

void ConnectMainWindowCommands(Form1& form, WindowSet& windows) {
    QObject::connect(form.MenuItem("mnuNew"), &QAction::triggered, &form, [&form] { form.New(); });
    QObject::connect(form.MenuItem("mnuAbout"), &QAction::triggered, &form,
                     [&windows] { windows.AboutCommand(); });
}

}  // namespace tabrino
