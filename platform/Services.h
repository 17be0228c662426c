#pragma once

namespace tabrino {

class Bell;
class FontDialog;
class PrintDialog;
class Clipboard;
class ProcessStarter;
class SystemImports;
class LabelPrinter;
class Messages;

// The outside services the windows reach, handed in from the program's start; tests hand in
// doubles. Every service is there: a wiring mistake fails to build instead of doing nothing.
struct Services {
    Bell& bell;
    FontDialog& fontDialog;
    PrintDialog& printDialog;
    Clipboard& clipboard;
    ProcessStarter& processes;
    SystemImports& imports;
    LabelPrinter& printers;
    Messages& messages;
};

}  // namespace tabrino
