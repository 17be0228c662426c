#pragma once

#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PasswordDialog.h"

namespace tabrino {

// The CUPS print services, sharing the page set-ups the set-up dialog keeps per queue and the
// description of the printer last asked about. The print module hands out the three services;
// code linked with the print layer itself makes a set of its own.
struct CupsPrintServices {
    PageSetups pageSetups;
    PrinterDescriptions descriptions;
    CupsSystemImports imports{pageSetups, descriptions};
    LabelPrintDialogs dialog;
    PasswordDialogs passwords;
    CupsLabelPrinter printers{pageSetups, descriptions, passwords};
};

}  // namespace tabrino
