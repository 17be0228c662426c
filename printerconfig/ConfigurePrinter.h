#pragma once

#include <QString>

#include "platform/Answer.h"

class QWidget;

namespace tabrino {

struct Services;

// Whether Configure Printer tells the user itself that there is no printer to set up, or leaves
// that to the step that follows it (Print Label's Print dialog says it in its own words).
enum class NoPrinterMessage {
    Show,
    ShowAtExit,  // the program ends once it has been read: nothing to try again
    LeaveToNextStep,
};

// Opens the default printer's own set-up dialog through `outside.imports`, owned by the main
// window, and returns once the user has closed it; `instructions` are the words the main window
// shows meanwhile of what to set there ("" for none), which the dialog shows too where the
// desktop may place it over them.
// When there is no default printer (or its entry is incomplete), or the printing system does
// not answer in time or refuses (busy, not allowed, an answer that cannot be read: in its own
// words, from `outside.imports`), it tells the user so through `outside.messages` (with how to
// set a default printer, or, when LPDEST or PRINTER names a printer that does not exist, which
// name and which variable) and returns, unless `message` leaves that to the next step. A driver
// that cannot be loaded for any other reason returns quietly.
// Returns what became of the set-up: Found, the set-up dialog was shown and closed; NotThere, no
// default printer, or a driver that could not be loaded; NoAnswer, the printing system did not
// answer in time, or refused.
Answer ConfigurePrinter(QWidget* mainWindow, const Services& outside,
                        NoPrinterMessage message = NoPrinterMessage::Show,
                        const QString& instructions = {});

}  // namespace tabrino
