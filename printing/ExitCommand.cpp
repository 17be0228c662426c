#include "printing/ExitCommand.h"

#include "mainwindow/MainWindow.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/Prompts.h"

namespace tabrino {

void Exit(MainWindow& form, const EndProgram& endProgram) {
    if (form.PrinterSetForLabels()) {
        // The prompt goes up only once there is a printer to reset: without one, Exit has
        // nothing to say about a printer.
        ConfigurePrinter(&form, form.Outside(), NoPrinterMessage::ShowAtExit, [&form] {
            form.ShowLines(Visibility::Hidden);
            ShowResetPrompt(form);
            return PromptShown(form);
        });
    }
    if (endProgram) {
        endProgram();
    }
}

}  // namespace tabrino
