#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <optional>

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
// and how to set one up, and Print stays disabled. When the paper is not the label's (a 3 x 3
// inch page, portrait), a line of its own says so, as an alert a screen reader reads out, with
// the way back to the printer's set-up beside it (where the dialog has one); printing stays
// possible. Its widgets carry object names ("printerName", "printerLocation", "noPrinter",
// "rangeAll", "rangeSelection", "rangePages", "copies", "paperSize", "orientation",
// "paperWarning", "setUpPrinter", "preview", "buttons", "print") for the tests; the picture it
// shows carries the resolution it was drawn at.
class LabelPrintDialog : public QDialog {
    Q_OBJECT
public:
    // `steps.start` (unless empty) begins the print with the copies as soon as the user chooses
    // to print; `steps.setUp` (unless empty) takes the user through the printer's set-up again
    // and gives the target as it then stands.
    LabelPrintDialog(const PrintTarget& target, const LabelPage& page, int flags,
                     QWidget* parent = nullptr, PrintSteps steps = {});

    int Copies() const;

    // Shows the dialog modally, as exec() does, until the user prints or cancels. The copies
    // chosen when the user chose to print, once the start step has run with them: the dialog
    // then stays on the screen, no longer answering, until TakeDown (its window's going is work
    // the print's first steps need not wait for), unless it went with its owner meanwhile.
    // Nothing once it has been cancelled and taken down.
    std::optional<int> Choose();
    // Takes down the dialog that Choose left on the screen, as an accepted dialog.
    void TakeDown();

    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWidgets(const PrintTarget& target, int flags);
    // Shows the paper of `target`: its name, orientation and picture, and whether it is the
    // label's.
    void ShowPaper(const PrintTarget& target);
    // The line that says the label prints on `paperName`, not on the label's paper.
    static QString PaperWarning(const QString& paperName, bool landscape);
    void AnnouncePaperWarning();
    void SetUpAgain();
    void FocusOnCopies();

    LabelPage page_;
    PrintSteps steps_;
    QSpinBox* copies_ = nullptr;
    QPushButton* print_ = nullptr;
    // The paper's widgets, there where the target has a printer and a page size.
    QLabel* paperSize_ = nullptr;
    QLabel* orientation_ = nullptr;
    QWidget* paperWarningRow_ = nullptr;
    QLabel* paperWarning_ = nullptr;
    QLabel* preview_ = nullptr;
    bool settingUp_ = false;  // hidden while the printer's set-up is done again
    QTimer focusAgain_;
    // Choose's event loop while it runs, and the copies once printing is chosen there.
    struct Choosing {
        QEventLoop loop;
        std::optional<int> copies;
    };
    Choosing* choosing_ = nullptr;
    bool chosen_ = false;  // printing was chosen, and the dialog is not yet down
};

// The Print dialog as the common dialog opens it.
class LabelPrintDialogs : public PrintDialog {
public:
    bool Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
             const LabelPage& page, int& copies, const PrintSteps& steps) override;
};

}  // namespace tabrino
