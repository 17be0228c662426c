#pragma once

namespace tabrino {

class Bell;
class FontDialog;
class PrintDialog;
class Clipboard;
class ProcessStarter;
class SystemImports;
class LabelPrinter;
class PageSetups;
class Messages;

// The outside services the windows reach, handed in from the program's start; tests hand in
// doubles. A null service is one the caller does not need.
struct Services {
    Bell* bell = nullptr;
    FontDialog* fontDialog = nullptr;
    PrintDialog* printDialog = nullptr;
    Clipboard* clipboard = nullptr;
    ProcessStarter* processes = nullptr;
    SystemImports* imports = nullptr;
    LabelPrinter* printers = nullptr;
    PageSetups* pageSetups = nullptr;  // what the printer set-up chose, per queue
    Messages* messages = nullptr;
};

}  // namespace tabrino
