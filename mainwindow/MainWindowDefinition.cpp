/*
 * Sets out the main window as data: its controls, drawn shapes and menu entries, with their
 * positions, colours and captions, gathered in one FormDef. Small builders supply what repeats,
 * and Build() adds their results and the single elements to the list, then the stacking order and
 * the menus. MainWindow hands the finished definition to HostForm and afterwards reaches the
 * elements by name, so the names and indexes here must agree with LookUpMainWindowElements.
 * Positions are plain design numbers, and several elements line up only because their numbers
 * agree.
 */
#include "mainwindow/MainWindowDefinition.h"

namespace tabrino {

namespace {

constexpr FontDef kRegular825{.face = "MS Sans Serif", .size = 8.25F};
constexpr FontDef kRegular975{.face = "MS Sans Serif", .size = 9.75F};
constexpr Colour kWindow = Colour::SystemWindow();
constexpr Colour kWindowText = Colour::SystemWindowText();
constexpr Colour kLightGrey = Colour::Of(192, 192, 192);
constexpr Colour kDarkGrey = Colour::Of(128, 128, 128);
constexpr Colour kLightYellow = Colour::Of(255, 255, 224);

// Left edge and width are those of the Current Font boxes further down, which keeps the column
// straight. MainWindow::DrawPanels frames the group from the boxes of cmdFonts and cmdCharmap, so
// these two must stay the top and bottom buttons.
ElementDef Button(const char* name, int top, const char* caption) {
    return {.name = name,
            .kind = ElementKind::PushButton,
            .left = 480,
            .top = top,
            .width = 1935,
            .height = 495,
            .caption = caption,
            .foreColour = Colour::SystemButtonText(),
            .backColour = Colour::SystemButtonFace(),
            .tabStop = false};
}

// The fields sit 360 apart: index 0 at 1215, index 7 at 1215 + 2520 = 3735. Index 0 starts in the
// grey that MainWindow::SelectLine gives the selected line, because currentLine_ starts at 0. The
// heights are only starting values: MainWindow::FitLineHeight sets a line's height anew when it
// loses the focus.
ElementDef LineField(int index) {
    return {.name = "txtPrint",
            .index = index,
            .kind = ElementKind::TextField,
            .left = 3960,
            .top = 1215 + 360 * index,
            .width = 3855,
            .height = index == 0 ? 300 : 255,
            .font = kRegular825,
            .foreColour = kWindowText,
            .backColour = index == 0 ? kLightGrey : kWindow,
            .tabIndex = index,
            .paper = true};
}

// The index picks the caption straight from kNumbers, so it must be 0 to 7. The ground is the
// strip's yellow because the labels lie on the strip: they end at 3675 + 135 = 3810 at the
// furthest, and the white face starts at 3840.
ElementDef NumberLabel(int index, int left, int top) {
    static const char* const kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
    return {.name = "Label2",
            .index = index,
            .kind = ElementKind::Label,
            .left = left,
            .top = top,
            .width = 135,
            .height = 255,
            .caption = kNumbers[index],
            .foreColour = kWindowText,
            .backColour = kLightYellow,
            .paper = true};
}

// Index 0, the top hole on the left, is outlined in its own fill grey, so no ring stands out; the
// other holes are outlined in the window text colour.
ElementDef Hole(int index, int left, int top) {
    return {.name = "Shape3",
            .index = index,
            .kind = ElementKind::Circle,
            .left = left,
            .top = top,
            .width = 255,
            .height = 255,
            .fillColour = kDarkGrey,
            .outlineColour = index == 0 ? kDarkGrey : kWindowText,
            .paper = true};
}

FormDef Build() {
    FormDef form{
        .name = "Form1",
        .caption = "Tabrino",
        .clientWidth = 8820,
        .clientHeight = 4935,
        .background = kDarkGrey,
        .windowFont = {.face = "MS Sans Serif", .size = 12, .bold = true},
        .elementFont = {.face = "MS Sans Serif", .size = 8.25F, .bold = true},
    };
    auto& e = form.elements;
    // QT_TRANSLATE_NOOP only marks a caption for the translation tools and leaves the literal as
    // it is; the translation has to be looked up later, under the same "Window" context.
    e.push_back(Button("cmdFonts", 480, QT_TRANSLATE_NOOP("Window", "&Set Fonts")));
    e.push_back(Button("cmdPrint", 1080, QT_TRANSLATE_NOOP("Window", "&Print Label")));
    e.push_back(Button("cmdCharmap", 1680, QT_TRANSLATE_NOOP("Window", "Character &Map")));
    for (int i = 0; i < kLineCount; ++i) {
        e.push_back(LineField(i));
    }
    e.push_back({.name = "Label5",
                 .kind = ElementKind::Label,
                 .left = 480,
                 .top = 2760,
                 .width = 1935,
                 .height = 250,
                 .caption = QT_TRANSLATE_NOOP("Window", "Current Font"),
                 .font = kRegular825,
                 .foreColour = kWindowText,
                 .backColour = kWindow,
                 .border = Border::FixedSingle,
                 .align = Align::Centre});
    // Has no caption because MainWindow::RefreshCurrentFontBox fills it in. MainWindow keeps the
    // background given here as the sample's usual ground and swaps it for white or black when the
    // line's text colour would be hard to read on it.
    e.push_back({.name = "Label3",
                 .kind = ElementKind::Label,
                 .left = 480,
                 .top = 3010,
                 .width = 1935,
                 .height = 495,
                 .font = kRegular975,
                 .foreColour = kWindowText,
                 .backColour = kWindow,
                 .border = Border::FixedSingle,
                 .align = Align::Centre});
    // Overlaps Label3 by 25, since that box ends at 3010 + 495 = 3505; the stacking order puts
    // this one in front. Its box and Label5's are the two from which MainWindow::DrawPanels frames
    // the group.
    e.push_back({.name = "Label4",
                 .kind = ElementKind::Label,
                 .left = 480,
                 .top = 3480,
                 .width = 1935,
                 .height = 855,
                 .foreColour = kWindowText,
                 .backColour = kWindow,
                 .border = Border::FixedSingle,
                 .align = Align::Centre});
    e.push_back({.name = "Label1",
                 .kind = ElementKind::Label,
                 .left = 2040,
                 .top = 3615,
                 .width = 5055,
                 .height = 1215,
                 .foreColour = Colour::Of(255, 255, 0),
                 .backColour = Colour::Of(255, 0, 0),
                 .border = Border::FixedSingle,
                 .align = Align::Centre,
                 .visible = false});
    e.push_back({.name = "Image1",
                 .kind = ElementKind::Picture,
                 .left = 240,
                 .top = 270,
                 .width = 2430,
                 .height = 4335,
                 .visible = false,
                 .picture = ":/artwork/empty-label-notice.svg",
                 .pictureText = QT_TRANSLATE_NOOP(
                     "Window", "There Ain't Nothin' To Print\nClick Here To Continue...")});
    // Each number sits 60 below the top of its field, 1275 against 1215 for the first, in the same
    // steps of 360. A change to the spacing in LineField has to be repeated here.
    const int numberTops[kLineCount] = {1275, 1635, 1995, 2355, 2715, 3075, 3435, 3795};
    for (int i = 0; i < kLineCount; ++i) {
        e.push_back(NumberLabel(i, i == 0 ? 3675 : 3660, numberTops[i]));
    }
    e.push_back({.name = "Line1",
                 .kind = ElementKind::Line,
                 .left = 3855,
                 .top = 1095,
                 .x2 = 7935,
                 .y2 = 1095,
                 .foreColour = kWindowText,
                 .paper = true});
    // Each column has its own table because the last two holes differ by 15: 3750 against 3735,
    // and 4200 against 4215.
    const int leftTops[9] = {375, 855, 1335, 1815, 2295, 2775, 3255, 3750, 4200};
    const int rightTops[9] = {375, 855, 1335, 1815, 2295, 2775, 3255, 3735, 4215};
    for (int i = 0; i < 9; ++i) {
        e.push_back(Hole(i, 3360, leftTops[i]));
    }
    // Numbering carries on from the left column, 9 to 17, which makes up the 18 holes looked up
    // under Shape3.
    for (int i = 0; i < 9; ++i) {
        e.push_back(Hole(9 + i, 8040, rightTops[i]));
    }
    e.push_back({.name = "Shape1",
                 .kind = ElementKind::RoundedRectangle,
                 .left = 3840,
                 .top = 495,
                 .width = 4095,
                 .height = 3960,
                 .fillColour = Colour::Of(255, 255, 255),
                 .outlineColour = Colour::Of(9, 24, 79),
                 .paper = true});
    e.push_back({.name = "Shape2",
                 .kind = ElementKind::Rectangle,
                 .left = 3210,
                 .top = 255,
                 .width = 5205,
                 .height = 4335,
                 .fillColour = kLightYellow,
                 .outlineColour = Colour::Of(0, 0, 0),
                 .outline = OutlineDraw::Inside,
                 .paper = true});

    // Shape2 must come last: it is the strip under the label, and further forward it would cover
    // the face, holes and numbers. The arrays Label2 and Shape3 are each entered once, without an
    // index.
    form.frontToBack = {{"Label1"}, {"Image1"}, {"Label5"}, {"Label4"}, {"Label3"},
                        {"Label2"}, {"Line1"},  {"Shape3"}, {"Shape1"}, {"Shape2"}};

    // The list is flat, so order decides nesting: entries after a level 0 entry belong to its menu
    // until the next one. The mnuEditItem indexes must stay Cut, Copy, Paste, because the Edit
    // commands use them to pick the item.
    form.menus = {
        {.name = "mnuOption", .level = 0, .caption = QT_TRANSLATE_NOOP("Window", "&Option")},
        {.name = "mnuAbout",
         .caption = QT_TRANSLATE_NOOP("Window", "&About Tabrino"),
         .shortcut = "Ctrl+A"},
        {.name = "dsh", .caption = "-"},
        {.name = "mnuNew", .caption = QT_TRANSLATE_NOOP("Window", "&New"), .shortcut = "Ctrl+N"},
        {.name = "mnuSetFonts",
         .caption = QT_TRANSLATE_NOOP("Window", "&Set Fonts"),
         .shortcut = "Ctrl+S"},
        {.name = "mnuCharMap",
         .caption = QT_TRANSLATE_NOOP("Window", "Character &Map"),
         .shortcut = "Ctrl+M"},
        {.name = "mnuDash2", .caption = "-"},
        {.name = "mnuConfig",
         .caption = QT_TRANSLATE_NOOP("Window", "Con&figure Printer"),
         .shortcut = "Ctrl+F"},
        {.name = "mnuPrint",
         .caption = QT_TRANSLATE_NOOP("Window", "&Print Label"),
         .shortcut = "Ctrl+P"},
        {.name = "mnuDash", .caption = "-"},
        {.name = "mnuExit", .caption = QT_TRANSLATE_NOOP("Window", "&Exit"), .shortcut = "Ctrl+E"},
        {.name = "mnuEdit", .level = 0, .caption = QT_TRANSLATE_NOOP("Window", "&Edit")},
        {.name = "mnuEditItem",
         .index = 0,
         .caption = QT_TRANSLATE_NOOP("Window", "&Cut"),
         .shortcut = "Ctrl+X"},
        {.name = "mnuEditItem",
         .index = 1,
         .caption = QT_TRANSLATE_NOOP("Window", "C&opy"),
         .shortcut = "Ctrl+C"},
        {.name = "mnuEditItem",
         .index = 2,
         .caption = QT_TRANSLATE_NOOP("Window", "&Paste"),
         .shortcut = "Ctrl+V"},
    };
    return form;
}

}  // namespace

const FormDef& MainWindowDefinition() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const FormDef form = Build();
    return form;
}

}  // namespace tabrino
