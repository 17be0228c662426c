#pragma once

#include <QString>
#include <optional>

#include "platform/print/PrinterPapers.h"

namespace tabrino {

// What the scheduler said when asked for a queue's papers.
enum class DriverAnswer {
    Papers,       // it answered with the queue's settings
    NoSuchQueue,  // it answered that it has no such queue
    NoAnswer,     // it could not be reached, or did not answer within the bound
};

struct DriverReading {
    DriverAnswer answer = DriverAnswer::NoAnswer;
    PrinterPapers papers;  // only with DriverAnswer::Papers
};

// The paper a queue offers, from the scheduler's destination information for it (which every
// queue has, with or without a PPD): its papers with their margins, its default medium, and the
// range and margins of a user-defined size. Asked on the program's own connection, the whole
// exchange bounded; what comes back is made sane (SanePapers) before it is returned.
DriverReading AskForDriverPapers(const QString& queue);

// The same, as the papers alone: nothing when the scheduler does not answer in time or has no
// such queue.
std::optional<PrinterPapers> ReadDriverPapers(const QString& queue);

}  // namespace tabrino
