#include "auxwindows/InstructionsWindowDefinition.h"

namespace tabrino {

namespace {

constexpr Colour kWhite = Colour::Of(255, 255, 255);
constexpr Colour kBlack = Colour::Of(0, 0, 0);

FormDef Build() {
    FormDef form{
        .name = "frmAbt1",
        .caption = QT_TRANSLATE_NOOP("Window", "About Tabrino"),
        .clientWidth = 5895,
        .clientHeight = 4800,
        .background = kWhite,
        .frame = WindowFrame::FixedSingle,
        .windowFont = {.face = "MS Sans Serif", .size = 8.25F},
        // The window keeps no font of its own; the long text reads better in the regular face.
        .elementFont = {.face = "MS Sans Serif", .size = 8.25F},
    };
    // The text box runs to the window's right edge, so its scroll bar sits on the frame.
    form.elements = {
        {.name = "txtAbout",
         .kind = ElementKind::TextBox,
         .left = 120,
         .top = 120,
         .width = 5775,
         .height = 3975,
         .foreColour = kBlack,
         .backColour = kWhite,
         .border = Border::None,
         .tabIndex = 0},
        {.name = "cmdAbout",
         .kind = ElementKind::PushButton,
         .left = 2400,
         .top = 4320,
         .width = 975,
         .height = 375,
         .caption = QT_TRANSLATE_NOOP("Window", "OK"),
         .foreColour = Colour::SystemButtonText(),
         .backColour = Colour::SystemButtonFace(),
         .tabIndex = 1,
         .isDefault = true,
         .isCancel = true},
    };
    return form;
}

}  // namespace

const FormDef& InstructionsWindowDefinition() {
    static const FormDef form = Build();
    return form;
}

}  // namespace tabrino
