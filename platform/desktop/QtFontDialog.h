#pragma once

#include <QColor>

#include "platform/CommonDialogs.h"

namespace tabrino {

// The desktop's font dialog: Qt's font chooser (screen fonts) with an effects group of underline
// and colour, and OK and Cancel; no strikeout, which no label line carries (a given strikeout is
// handed back as it was given). The effects group is shown only with
// FontDialogFlag::Effects.
//
// What the user leaves untouched stays as it was given: a face this machine lacks is shown as the
// face it resolves to, and the chooser offers whole point sizes only, yet confirming without
// changing face, style or size hands back the given face, bold, italic and size exactly.
//
// Object names for driving it: "FontDialog" (the window), "fontChooser" (the QFontDialog),
// "effects", "underline", "colour", "ok", "cancel".
class QtFontDialog : public FontDialog {
public:
    bool Run(QWidget* owner, FontChoice& choice, FontDialogFlags flags) override;
};

}  // namespace tabrino
