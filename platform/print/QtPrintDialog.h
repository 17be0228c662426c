#pragma once

#include "platform/CommonDialog.h"
#include "platform/print/PrinterDevice.h"

namespace tabrino {

// The system Print dialog on the default queue: Qt's QPrintDialog, asked only for the number of
// copies. Print-to-file, selection and page range follow the program's flags; the current-page
// choice is always off.
class QtPrintDialog : public PrintDialog {
public:
    // `defaultQueue` names the queue the dialog starts on; unset, Qt's own default printer.
    explicit QtPrintDialog(QueueSource defaultQueue = {});
    bool Run(QWidget* owner, int flags, int& copies) override;

private:
    QueueSource defaultQueue_;
};

}  // namespace tabrino
