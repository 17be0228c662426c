#pragma once

#include <cups/cups.h>

#include <QString>
#include <memory>
#include <optional>

#include "platform/LabelPrinting.h"
#include "platform/print/CupsConnection.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrinterPapers.h"

namespace tabrino {

// The print target with the destination it was found as.
struct FoundTarget {
    PrintTarget target;
    Destination dest;  // null unless the target has a printer
    // The printer's full description, which its jobs go by; null when the scheduler did not
    // give it.
    std::shared_ptr<PrinterDescription> description;
    // Without it: what the scheduler said instead of the description, and its own word for it.
    Refusal descriptionRefusal = Refusal::NoAnswer;
    QByteArray descriptionMessage;
    long upTime = 0;  // the printer's clock as it was found (see QueueLookup)
};

// The one place that decides what a print goes to. Asks the scheduler on `http` (null: it could
// not be reached) for the user's default destination, as lp finds it (LPDEST or PRINTER, then
// the user's lpoptions, then the scheduler's own default), then that printer's paper: what its
// set-up chose for it in `setups`, or else the printer's own default paper; never a default
// of this program's or of the locale. The printer's description comes from `descriptions`.
FoundTarget FindPrintTarget(http_t* http, const PageSetups& setups,
                            PrinterDescriptions& descriptions);

// The target of the printer `found` (by FindPrintTarget) with the paper `setups` hold for it
// now: a print finds its printer before the printer's set-up, and prints on what the set-up
// chose. A target without a printer is as it was found.
PrintTarget WithPaperSetUp(const FoundTarget& found, const PageSetups& setups);

// The target of printer `queue` at `location`: the paper and orientation of `setup` when the
// set-up chose one, with that paper's name and margins from the printer's `papers`; without a
// set-up, or with a user-defined size on a printer whose `papers` take none, the printer's
// default paper in `papers`, or else `defaultMedium` (the printer's own default medium as the
// scheduler names it), portrait. A target without any of them has no valid page size.
PrintTarget DescribeTarget(const QString& queue, const QString& location,
                           const std::optional<PageSetup>& setup,
                           const std::optional<PrinterPapers>& papers,
                           const QString& defaultMedium);

// A user-defined paper size as a job asks for it: "Custom.WIDTHxLENGTH" in points.
QString UserDefinedMedium(const QPageSize& size);

}  // namespace tabrino
