#include "app/MainWindowCommands.h"

#include <QAction>

#include "mainwindow/Form1.h"

namespace tabrino {

void ConnectMainWindowCommands(Form1& form) {
    QObject::connect(form.MenuItem("mnuNew"), &QAction::triggered, &form, [&form] { form.New(); });
}

}  // namespace tabrino
