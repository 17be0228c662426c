#pragma once

class QWidget;

namespace tabrino {

struct Services;

// Opens the default printer's own set-up dialog through `outside.imports`, owned by the main
// window, and returns once the user has closed it. When there is no default printer (or its
// entry is incomplete), or the printing system does not answer in time, it tells the user so
// through `outside.messages` (with how to set a default printer) and returns; a driver that
// cannot be loaded for any other reason returns quietly. Without imports there is no printer
// set-up at all and nothing happens.
void ConfigurePrinter(QWidget* mainWindow, const Services& outside);

}  // namespace tabrino
