#pragma once

#include <QColor>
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

// Font dialog flags as the program passes them.
inline constexpr int kFontScreenFonts = 1;
inline constexpr int kFontEffects = 256;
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
    virtual bool Run(QWidget* owner, FontChoice& choice, int flags) = 0;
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
// flags of the next dialog, the printer and page the next print dialog shows, the copy count of
// the last print dialog and whether a cancel is reported as a failure. The dialogs themselves
// come in from outside.
class CommonDialog {
public:
    CommonDialog(FontDialog* fontDialog, PrintDialog* printDialog)
        : fontDialog_(fontDialog), printDialog_(printDialog) {}

    FontChoice font;
    int flags = 0;
    PrintTarget printTarget;
    LabelPage printPage;
    int copies = 1;
    bool cancelError = false;

    // Each returns false only for a failure: a cancel while cancelError is set, or no dialog.
    bool ShowFont(QWidget* owner);
    bool ShowPrinter(QWidget* owner);

private:
    FontDialog* fontDialog_;
    PrintDialog* printDialog_;
};

}  // namespace tabrino
