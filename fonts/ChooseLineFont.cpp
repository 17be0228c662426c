/*
 * Carries a font choice from the form's dialog object to one label line; the dialog's font member
 * holds the result, and nothing here loads the line's own font into it first.
 */
#include "fonts/ChooseLineFont.h"

#include <QLineEdit>

#include "mainwindow/MainWindow.h"

namespace tabrino {

void ChooseLineFont(MainWindow& form, int line) {
    CommonDialogs& dialog = form.Dialogs();
    // The dialog starts from the choice that selecting the line loaded into it.
    if (!dialog.ShowFont(&form, {.flags = FontDialogFlag::ScreenFonts | FontDialogFlag::Effects,
                                 .cancelError = true})) {
        return;
    }
    // A reference, not a copy: anything that reloaded the dialog's font before the last setter
    // below would change what the line receives.
    const FontChoice& chosen = dialog.font;
    LabelLine& target = form.Line(line);
    target.SetFontName(chosen.face);
    target.SetFontSize(chosen.size);
    target.SetBold(chosen.bold);
    target.SetItalic(chosen.italic);
    target.SetUnderline(chosen.underline);
    target.SetTextColour(chosen.colour);
    target.Field().setFocus(Qt::OtherFocusReason);
    form.RefreshCurrentFontBox();
}

}  // namespace tabrino
