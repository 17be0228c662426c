#pragma once

namespace tabrino {

class SystemImports;
class PrintDialog;
class LabelPrinter;
class PageSetups;
class PrinterDescriptions;

// The program's printing, built as a module of its own that the program loads only when the
// user first prints or sets up the printer, so that a run that never prints does not map the
// print system's libraries. One module object hands out the three print services, which share
// what the printer set-up chose for the rest of the run.
class PrintModule {
public:
    virtual ~PrintModule() = default;
    virtual SystemImports& Imports() = 0;
    virtual PrintDialog& Dialog() = 0;
    virtual LabelPrinter& Printers() = 0;
    // What the printer set-up chose, per queue, which the other three share.
    virtual PageSetups& Setups() = 0;
    // The printer's description and the printer a print in progress found, which they share
    // too.
    virtual PrinterDescriptions& Descriptions() = 0;
};

// The module's one exported function: a new module object, owned by the caller (who deletes it
// before the module is unloaded, if ever).
using PrintModuleFactory = PrintModule* (*)();
inline constexpr char kPrintModuleFactory[] = "tabrino_create_print_module";

}  // namespace tabrino
