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
//
// How code reaches them: the program's wiring (app/) makes them once and hands them to each
// window it opens. Code whose subject is the main window (its commands, the prompts and notices
// on it, its lines' clipboard routes) takes them from that window, MainWindow::Outside(), so
// that it reaches exactly what the window was opened with. Code whose subject is a service
// (EditCommand's clipboard, StartCharacterMap's process starter, ConfigurePrinter's imports,
// GetPrinterDevice's profile) takes the services it calls as parameters, even where it is also
// handed the window, so that a test hands it a double directly. Nothing fetches a service from
// anywhere else.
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
