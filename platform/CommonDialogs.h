#pragma once

#include <QColor>
#include <QFlags>
#include <QString>
#include <functional>

#include "platform/LabelPrinting.h"

class QWidget;

namespace tabrino {

// The font a dialog starts from and, once confirmed, the one the user chose.
struct FontChoice {
    QString face;
    float size = 8.25F;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
    QColor colour = Qt::black;
};

// What the font dialog offers, by the flag values the program passes.
enum class FontDialogFlag {
    ScreenFonts = 1,  // the screen's fonts
    Effects = 256,    // the effects group: underline and colour
};
Q_DECLARE_FLAGS(FontDialogFlags, FontDialogFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FontDialogFlags)

// One showing of the font dialog: what it offers, and whether a cancel counts as a failure.
struct FontDialogOptions {
    FontDialogFlags flags;
    bool cancelError = false;
};

// Print dialog flags as the program passes them.
inline constexpr int kPrintAllPages = 0;
inline constexpr int kPrintNoSelection = 4;
inline constexpr int kPrintNoPageNums = 8;
inline constexpr int kPrintHidePrintToFile = 1048576;

// One showing of the print dialog: what it offers, by the flags above, and whether a cancel
// counts as a failure.
struct PrintDialogOptions {
    int flags = 0;
    bool cancelError = false;
};

// The font dialog: runs modally, starting from `choice`; true and the user's choice in `choice`
// when confirmed, false when cancelled.
class FontDialog {
public:
    virtual ~FontDialog() = default;
    virtual bool Run(QWidget* owner, FontChoice& choice, FontDialogFlags flags) = 0;
};

// What a confirmed print dialog starts before it is taken down, with the number of copies
// chosen: the print's first steps, so that they need not wait for the dialog's window to go.
using PrintStart = std::function<void(int copies)>;

// Takes the user through the printer's set-up once more from the print dialog, and gives the
// print target as it stands afterwards: the paper the set-up has now chosen.
using PrintSetUp = std::function<PrintTarget()>;

// What a print dialog runs for its caller: `start` once the print is confirmed, and `setUp`
// when the user goes back to the printer's set-up from it. Either may be empty: no print
// started from the dialog, no way back to the set-up.
struct PrintSteps {
    PrintStart start{};  // {}: either may be left out where one is given
    PrintSetUp setUp{};
};

// The print dialog: runs modally with `options`, naming the printer of `target` and showing
// `page` as it will print; true and the number of copies when confirmed, false when cancelled.
// It offers no other printer. When the paper is not the label's, it says so and offers the way
// back to the printer's set-up (`steps.setUp`), and then shows the paper that set-up leaves.
// Once confirmed, `steps.start` (unless empty) runs with the copies while the dialog is still
// on the screen, no longer answering; the dialog is taken down as it returns, before Run
// returns, so that nothing that follows it shows beside it.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual bool Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
                     const LabelPage& page, int& copies, const PrintSteps& steps) = 0;
};

// The main window's invisible common-dialog element: it keeps one font choice between uses and
// the copy count of the last print dialog. Each dialog takes its options with each showing; the
// dialogs themselves come in from outside.
class CommonDialogs {
public:
    CommonDialogs(FontDialog& fontDialog, PrintDialog& printDialog)
        : fontDialog_(fontDialog), printDialog_(printDialog) {}

    FontChoice font;
    int copies = 1;

    // Each returns false only for a failure: a cancel when the options count it as one.
    bool ShowFont(QWidget* owner, FontDialogOptions options);
    // The print dialog for `target` and `page`; once it is confirmed, and before it is taken
    // down, `start` (unless empty) runs with `copies` already set to the copies chosen. `setUp`
    // (unless empty) is the way back to the printer's set-up that the dialog offers.
    bool ShowPrinter(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
                     const LabelPage& page, const std::function<void()>& start = {},
                     const PrintSetUp& setUp = {});

private:
    FontDialog& fontDialog_;
    PrintDialog& printDialog_;
};

}  // namespace tabrino
