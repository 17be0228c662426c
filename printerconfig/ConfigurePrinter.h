#pragma once

#include <QString>
#include <functional>

#include "platform/Answer.h"
#include "platform/SystemImports.h"

class QWidget;

namespace tabrino {

struct Services;

// Whether Configure Printer tells the user itself that there is no printer to set up, or leaves
// that to the step that follows it (Print Label's Print dialog says it in its own words).
enum class NoPrinterMessage {
    Show,
    // At Exit: no printer is no printer to reset, and nothing is said; a printing system that
    // failed is told without advice, since the program ends once it has been read.
    ShowAtExit,
    LeaveToNextStep,
};

// Shows, once there is a printer to set up, what the main window tells the user to do in its
// set-up dialog, and gives those words with where they stand.
using ShowInstructions = std::function<SetupInstructions()>;

// Opens the default printer's own set-up dialog through `outside.imports`, owned by the main
// window, and returns once the user has closed it. Once a default printer is found (or the
// printing system failed to say whether there is one), and before its driver is loaded,
// `instructions` (unless empty) puts up what the main window shows meanwhile of what to set
// there; the dialog keeps clear of those words, or shows them itself where it cannot. Where
// the printing system says there is no printer they are never put up.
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
                        const ShowInstructions& instructions = {});

}  // namespace tabrino
