#include "app/MainWindowCommands.h"

#include <QAction>

#include "mainwindow/Form1.h"
#include "platform/SystemImports.h"
#include "printerconfig/ConfigurePrinter.h"

namespace tabrino {

void ConnectMainWindowCommands(Form1& form) {
    QObject::connect(form.MenuItem("mnuNew"), &QAction::triggered, &form, [&form] { form.New(); });
    QObject::connect(form.MenuItem("mnuConfig"), &QAction::triggered, &form, [&form] {
        if (SystemImports* imports = form.Outside().imports) {
            ConfigurePrinter(&form, *imports);
        }
    });
}

}  // namespace tabrino
