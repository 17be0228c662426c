#pragma once

#include <QColor>
#include <QFlags>
#include <QString>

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

// The print dialog: runs modally with `options`, naming the printer of `target` and showing
// `page` as it will print; true and the number of copies when confirmed, false when cancelled.
// It offers no other printer.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual bool Run(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
                     const LabelPage& page, int& copies) = 0;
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
    // The print dialog for `target` and `page`.
    bool ShowPrinter(QWidget* owner, PrintDialogOptions options, const PrintTarget& target,
                     const LabelPage& page);

private:
    FontDialog& fontDialog_;
    PrintDialog& printDialog_;
};

}  // namespace tabrino
