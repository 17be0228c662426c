#pragma once

#include <QObject>

namespace tabrino {

class SystemImports;
class PrintDialog;
class LabelPrinter;

// The program's printing, built as a Qt plugin of its own that the program loads only when the
// user first prints or sets up the printer, so that a run that never prints does not map the
// print system's libraries. The plugin's one object hands out the three print services of the
// program's eight (platform/Services.h), which share what the printer set-up chose for the rest
// of the run.
class PrintModule {
public:
    virtual ~PrintModule() = default;
    virtual SystemImports& Imports() = 0;
    virtual PrintDialog& Dialog() = 0;
    virtual LabelPrinter& Printers() = 0;
};

}  // namespace tabrino

// The interface's id, which the plugin's metadata carries and the loader checks before it loads
// the plugin's code: the number at its end goes up with every change to PrintModule or to the
// service interfaces it hands out, so that a module built for another version is refused with a
// reason instead of being called through a table that does not fit.
#define TABRINO_PRINT_MODULE_IID "io.github.tabrino.PrintModule/3"
Q_DECLARE_INTERFACE(tabrino::PrintModule, TABRINO_PRINT_MODULE_IID)
