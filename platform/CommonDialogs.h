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
    Effects = 256,    // the effects group: underline, strikeout and colour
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

// The font dialog: runs modally, starting from `choice`; true and the user's choice in `choice`
// when confirmed, false when cancelled.
class FontDialog {
public:
    virtual ~FontDialog() = default;
    virtual bool Run(QWidget* owner, FontChoice& choice, FontDialogFlags flags) = 0;
};

// The print dialog: runs modally, naming the printer of `target` and showing `page` as it will
// print; true and the number of copies when confirmed, false when cancelled. It offers no other
// printer.
class PrintDialog {
public:
    virtual ~PrintDialog() = default;
    virtual bool Run(QWidget* owner, int flags, const PrintTarget& target, const LabelPage& page,
                     int& copies) = 0;
};

// The main window's invisible common-dialog element: it keeps one font choice between uses, the
// flags of the next print dialog, the printer and page it shows, the copy count of the last one
// and whether a cancel in it is reported as a failure. The font dialog takes its options with
// each showing. The dialogs themselves come in from outside.
class CommonDialogs {
public:
    CommonDialogs(FontDialog* fontDialog, PrintDialog* printDialog)
        : fontDialog_(fontDialog), printDialog_(printDialog) {}

    FontChoice font;
    int flags = 0;
    PrintTarget printTarget;
    LabelPage printPage;
    int copies = 1;
    bool cancelError = false;

    // Each returns false only for a failure: a cancel while cancelError is set, or no dialog.
    bool ShowFont(QWidget* owner, FontDialogOptions options);
    bool ShowPrinter(QWidget* owner);

private:
    FontDialog* fontDialog_;
    PrintDialog* printDialog_;
};

}  // namespace tabrino
