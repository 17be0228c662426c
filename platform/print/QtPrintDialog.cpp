/*
 * Runs Qt's print dialog on a QPrinter that lives only inside Run, and hands back just the copy
 * count. A queue or paper picked in the dialog is therefore not passed to the caller.
 */
#include "platform/print/QtPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tabrino {

namespace {

QAbstractPrintDialog::PrintDialogOptions OptionsFor(int flags) {
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintCollateCopies | QAbstractPrintDialog::PrintShowPageSize;
    // These flags take choices away: a clear bit adds the option, so flags of 0 offer
    // print-to-file, selection and page range.
    if ((flags & kPrintHidePrintToFile) == 0) {
        options |= QAbstractPrintDialog::PrintToFile;
    }
    if ((flags & kPrintNoSelection) == 0) {
        options |= QAbstractPrintDialog::PrintSelection;
    }
    if ((flags & kPrintNoPageNums) == 0) {
        options |= QAbstractPrintDialog::PrintPageRange;
    }
    return options;
}

}  // namespace

QtPrintDialog::QtPrintDialog(QueueSource defaultQueue) : defaultQueue_(std::move(defaultQueue)) {}

bool QtPrintDialog::Run(QWidget* owner, int flags, int& copies) {
    const QString queue = defaultQueue_ ? defaultQueue_() : QPrinterInfo::defaultPrinterName();
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    QPrinter printer(info, QPrinter::HighResolution);
    QPrintDialog dialog(&printer, owner);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    dialog.setOptions(OptionsFor(flags));
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    if (dialog.exec() != QDialog::Accepted) {
        // On a cancel `copies` keeps the value the caller gave it.
        return false;
    }
    // Read before the reset to 1 below, which would otherwise overwrite the user's number.
    copies = printer.copyCount();
    // Each copy is printed as a job of its own, so the printer itself prints one of each.
    printer.setCopyCount(1);
    return true;
}

}  // namespace tabrino
