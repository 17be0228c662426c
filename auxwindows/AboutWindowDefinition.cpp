/*
 * Builds the fixed table the About window is laid out from, measured in twips, and the text of its
 * maker box. The table is made once and then shared by reference, and its captions stay in it as
 * untranslated source strings. Label2 has no caption here: AboutWindow::RunOpeningSteps fills it
 * from MakerBoxText, which translates anew on each call.
 */
#include "auxwindows/AboutWindowDefinition.h"

#include <QCoreApplication>

namespace tabrino {

namespace {

constexpr Colour kMaroon = Colour::Of(128, 0, 0);
constexpr Colour kLightYellow = Colour::Of(255, 255, 224);

// Both strip frames get the same 480 by 480 twips, a third of an inch square, so once the opening
// steps have put Image2 on Image1's position the two occupy exactly the same square.
ElementDef Frame(const char* name, int left, int top, const char* picture) {
    return {.name = name,
            .kind = ElementKind::Picture,
            .left = left,
            .top = top,
            .width = 480,
            .height = 480,
            .picture = picture};
}

FormDef Build() {
    FormDef form{
        .name = "About",
        .caption = QT_TRANSLATE_NOOP("Window", "About"),
        .clientWidth = 5430,
        .clientHeight = 5310,
        .background = kMaroon,
        .frame = WindowFrame::None,
        .windowFont = {.face = "MS Sans Serif", .size = 8.25F, .bold = true},
        .elementFont = {.face = "MS Sans Serif", .size = 8.25F, .bold = true},
    };
    auto& e = form.elements;
    e.push_back({.name = "Command1",
                 .kind = ElementKind::PushButton,
                 .left = 3000,
                 .top = 4800,
                 .width = 1095,
                 .height = 375,
                 .caption = QT_TRANSLATE_NOOP("Window", "OK"),
                 .foreColour = Colour::SystemButtonText(),
                 .backColour = Colour::SystemButtonFace(),
                 .tabIndex = 2,
                 .isDefault = true,
                 .isCancel = true});
    e.push_back({.name = "Label1",
                 .kind = ElementKind::Label,
                 .left = 1695,
                 .top = 0,
                 .width = 1695,
                 .height = 435,
                 .caption = "Tabrino",
                 .font = {.face = "MS Sans Serif", .size = 18, .bold = true},
                 .foreColour = Colour::Of(255, 255, 128),
                 .backColour = kMaroon,
                 .align = Align::Centre});
    // These are only the starting places: opening moves Image2 from (4335, 4740) to Image1's
    // (4560, 3720), so moving Image1 here moves the whole animation.
    e.push_back(Frame("Image2", 4335, 4740, ":/artwork/about-strip-2.svg"));
    e.push_back(Frame("Image1", 4560, 3720, ":/artwork/about-strip-1.svg"));
    // The label lies 120 twips inside Shape1 on each side, for example 1200 against 1080 at the
    // left and 3975 against 4095 at the right. Move or resize the two together.
    e.push_back({.name = "Label2",
                 .kind = ElementKind::Label,
                 .left = 1200,
                 .top = 600,
                 .width = 2775,
                 .height = 855,
                 .foreColour = kMaroon,
                 .backColour = kLightYellow,
                 .align = Align::Centre,
                 .tabIndex = 1});
    // The picture reaches from 1845 down to 5310, the bottom of the panel. It has to keep covering
    // the square from (4560, 3720) to (5040, 4200), or a frame sent to the back would stay in
    // sight.
    e.push_back({.name = "Image3",
                 .kind = ElementKind::Picture,
                 .left = 0,
                 .top = 1845,
                 .width = 5400,
                 .height = 3465,
                 .picture = ":/artwork/about-picture.svg",
                 .pictureText = QT_TRANSLATE_NOOP("Window",
                                                  "Thank you for using Tabrino! If you find it "
                                                  "useful, please pass it on to your friends and "
                                                  "colleagues.")});
    e.push_back({.name = "Shape1",
                 .kind = ElementKind::RoundedRectangle,
                 .left = 1080,
                 .top = 480,
                 .width = 3015,
                 .height = 1095,
                 .fillColour = kLightYellow,
                 .outlineColour = Colour::Of(255, 0, 0),
                 .outlineWidth = 2,
                 .outline = OutlineDraw::Inside});
    // The animation moves the two frames in this stack; Image1 and Image2 lie over Image3, so a
    // frame sent to the back disappears behind the large picture.
    form.frontToBack = {{"Label1"}, {"Image2"}, {"Image1"}, {"Label2"}, {"Image3"}, {"Shape1"}};
    return form;
}

}  // namespace

// The form is built on the first call and lives until the program ends, so callers may keep the
// reference.
const FormDef& AboutWindowDefinition() {
    static const FormDef form = Build();
    return form;
}

QString MakerBoxText() {
    // Tabrino is made by a project, not a person with a street address; the box says so.
    const QChar cr(13);
    // The context has to match the one in the marks below; with another one the lookup finds no
    // translation and returns the English text.
    const auto translated = [](const char* text) {
        return QCoreApplication::translate("tabrino::About", text);
    };
    return translated(QT_TRANSLATE_NOOP("tabrino::About", "By")) + cr +
           translated(QT_TRANSLATE_NOOP("tabrino::About", "the Tabrino developers")) + cr +
           translated(QT_TRANSLATE_NOOP("tabrino::About", "a label printer for")) + cr +
           translated(QT_TRANSLATE_NOOP("tabrino::About", "3 1/2 inch diskettes"));
}

}  // namespace tabrino
