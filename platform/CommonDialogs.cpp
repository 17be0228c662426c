/*
 * Runs the font and print dialogs handed in and stores only what the user confirmed, for the next
 * use.
 */
#include "platform/CommonDialogs.h"

namespace tabrino {

bool CommonDialogs::ShowFont(QWidget* owner, FontDialogOptions options) {
    FontChoice choice = font;
    if (fontDialog_.Run(owner, choice, options.flags)) {
        font = choice;
        return true;
    }
    return !options.cancelError;
}

bool CommonDialogs::ShowPrinter(QWidget* owner, PrintDialogOptions options,
                                const PrintTarget& target, const LabelPage& page,
                                const std::function<void()>& start, const PrintSetUp& setUp) {
    int chosen = 1;
    // The count is stored before start runs, because start takes no argument and can only read it
    // from copies.
    const auto begin = [this, &start](int confirmed) {
        copies = confirmed;
        if (start) {
            start();
        }
    };
    if (printDialog_.Run(owner, options, target, page, chosen, {.start = begin, .setUp = setUp})) {
        // Covers a dialog that confirms without ever calling begin.
        copies = chosen;
        return true;
    }
    return !options.cancelError;
}

}  // namespace tabrino
