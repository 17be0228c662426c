/*
 * Reopens the printer's set-up if labels used it, then ends the program whatever ConfigurePrinter
 * answers.
 */
#include "printing/ExitCommand.h"

#include "mainwindow/MainWindow.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/Prompts.h"

namespace tabrino {

void Exit(MainWindow& form, const EndProgram& endProgram) {
    if (form.PrinterSetForLabels()) {
        form.ShowLines(Visibility::Hidden);
        ShowResetPrompt(form);
        ConfigurePrinter(&form, form.Outside(), NoPrinterMessage::ShowAtExit, PromptText(form));
    }
    // Calling an empty std::function would throw std::bad_function_call.
    if (endProgram) {
        endProgram();
    }
}

}  // namespace tabrino
