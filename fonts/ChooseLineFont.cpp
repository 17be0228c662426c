#include "fonts/ChooseLineFont.h"

#include <QLineEdit>

#include "mainwindow/Form1.h"

namespace tabrino {

void ChooseLineFont(Form1& form, int line) {
    CommonDialog& dialog = form.CMDialog1();
    // The dialog starts from the choice that selecting the line loaded into it.
    dialog.flags = kFontScreenFonts | kFontEffects;
    dialog.cancelError = true;
    if (!dialog.ShowFont(&form)) {
        return;
    }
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
