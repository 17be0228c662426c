#pragma once

class QWidget;

namespace tabrino {

class SystemImports;

// Opens the default printer's own set-up dialog, owned by the main window, and returns once the
// user has closed it. Returns at once, quietly, when there is no default printer, its entry is
// incomplete or its driver cannot be loaded.
void ConfigurePrinter(QWidget* mainWindow, SystemImports& imports);

}  // namespace tabrino
