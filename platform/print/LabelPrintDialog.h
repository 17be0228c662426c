#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QTimer>

#include "platform/CommonDialogs.h"
#include "platform/LabelPrinting.h"

class QLabel;
class QPushButton;
class QSpinBox;

namespace tabrino {

// The Print dialog of a label: the printer that will print (its name and where it is) and no
// other, the print range (All; Selection and Pages as the flags allow), the number of copies,
// the paper size and orientation, and a picture of the page drawn by the label renderer that
// also draws the job. The copies start at 1 on every opening, with the focus on them and their
// value selected, so typing a number and Enter prints that many. Without a printer it says why
// and how to set one up, and Print stays disabled. Its widgets carry object names ("printerName",
// "printerLocation", "noPrinter", "rangeAll", "rangeSelection", "rangePages", "copies",
// "paperSize", "orientation", "preview", "buttons", "print") for the tests; the picture it shows
// carries the resolution it was drawn at.
class LabelPrintDialog : public QDialog {
    Q_OBJECT
public:
    LabelPrintDialog(const PrintTarget& target, const LabelPage& page, int flags,
                     QWidget* parent = nullptr);

    int Copies() const;

    // Shows the dialog modally, as exec() does, until the user prints or cancels. True when the
    // user chose to print: the dialog then stays on the screen, no longer answering, until
    // TakeDown (its window's going is work the print's first steps need not wait for). False
    // once it has been cancelled and taken down.
    bool Choose();
    // Takes down the dialog that Choose left on the screen, as an accepted dialog.
    void TakeDown();

    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // `preview`: the picture of the page, or a null image where there is none to show.
    void BuildWidgets(const PrintTarget& target, int flags, const QImage& preview);
    void FocusOnCopies();

    QSpinBox* copies_ = nullptr;
    QPushButton* print_ = nullptr;
    QTimer focusAgain_;
    QEventLoop* choosing_ = nullptr;  // Choose's event loop while it runs
    bool chosen_ = false;             // printing was chosen, and the dialog is not yet down
};

// The Print dialog as the common dialog opens it.
class LabelPrintDialogs : public PrintDialog {
public:
    bool Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
             const LabelPage& page, int& copies, const PrintStart& start) override;
};

}  // namespace tabrino
