#pragma once

#include "platform/CommonDialogs.h"

namespace tabrino {

class MainWindow;

// Print dialog flags of Print Label: all pages, no print-to-file box, no page numbers, no
// selection.
inline constexpr int kPrintLabelDialogFlags =
    kPrintAllPages | kPrintHidePrintToFile | kPrintNoPageNums | kPrintNoSelection;
static_assert(kPrintLabelDialogFlags == 1048588);

// True when some line holds a character above the blank (code 32), characters above 127
// included. Control characters (below 32) print nothing visible, so a label holding nothing else
// counts as empty; no route the user has into a line lets one in (pasted ones become blanks),
// but a line's text can still be set to anything by code.
bool HoldsPrintableText(MainWindow& form);

// The Print Label command: the emptiness check, the set-up prompt with the print target found
// once (the default printer as the prompt shows) and that printer's set-up dialog, then the
// Print dialog for the target (the paper its set-up chose, or the printer's own default paper),
// then the label rendered once and sent as one job of one page per copy, each line in its own font,
// the first copies while the Print dialog is still up (for a moment) and the others once it is
// down. A cancel of the Print dialog ends quietly; when fewer copies were accepted than chosen, a
// message (once the dialog is down) tells how many reached which printer and why the rest did not.
// Either way the window comes back as it was. Returns the number of copies the scheduler accepted.
int PrintLabel(MainWindow& form);

}  // namespace tabrino
