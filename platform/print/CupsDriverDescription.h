#pragma once

#include <QString>
#include <optional>

#include "platform/print/PrinterPapers.h"

namespace tabrino {

// The paper offered by a queue's driver description (its PPD), asked of the scheduler; nothing
// when the scheduler does not answer, the queue is unknown or it has no driver.
std::optional<PrinterPapers> ReadDriverPapers(const QString& queue);

}  // namespace tabrino
