#include "platform/CommonDialogs.h"

namespace tabrino {

bool CommonDialogs::ShowFont(QWidget* owner, FontDialogOptions options) {
    if (fontDialog_ == nullptr) {
        return false;
    }
    FontChoice choice = font;
    if (fontDialog_->Run(owner, choice, options.flags)) {
        font = choice;
        return true;
    }
    return !options.cancelError;
}

bool CommonDialogs::ShowPrinter(QWidget* owner) {
    if (printDialog_ == nullptr) {
        return false;
    }
    int chosen = 1;
    if (printDialog_->Run(owner, flags, printTarget, printPage, chosen)) {
        copies = chosen;
        return true;
    }
    return !cancelError;
}

}  // namespace tabrino
