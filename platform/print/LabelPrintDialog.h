#pragma once

#include <QDialog>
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

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // `preview`: the picture of the page, or a null image where there is none to show.
    void BuildWidgets(const PrintTarget& target, int flags, const QImage& preview);
    void FocusOnCopies();

    QSpinBox* copies_ = nullptr;
    QPushButton* print_ = nullptr;
    QTimer focusAgain_;
};

// The Print dialog as the common dialog opens it.
class LabelPrintDialogs : public PrintDialog {
public:
    bool Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
             const LabelPage& page, int& copies) override;
};

}  // namespace tabrino
