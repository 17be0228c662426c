#pragma once

#include <QRgb>
#include <string_view>
#include <vector>

namespace tabrino {

// A window is written down as data: its elements and menus, as tables of these rows. The form
// runtime (FormCanvas, MenuRuntime) turns a table into widgets.

enum class ElementKind {
    PushButton,        // windowed
    TextField,         // windowed, one line
    TextBox,           // windowed, several lines, vertical scroll bar
    Label,             // drawn
    Picture,           // drawn at the picture's natural size
    Rectangle,         // drawn
    RoundedRectangle,  // drawn
    Circle,            // drawn, the largest circle centred in its box
    Line,              // drawn, from (left, top) to (x2, y2)
};

enum class ColourRole { Unset, Rgb, Window, WindowText, ButtonFace, ButtonText };

// An RGB triple, or one of the desktop's colour roles resolved when the window is built.
struct Colour {
    ColourRole role = ColourRole::Unset;
    QRgb rgb = 0;

    static constexpr Colour Of(int r, int g, int b) { return {ColourRole::Rgb, qRgb(r, g, b)}; }
    static constexpr Colour SystemWindow() { return {ColourRole::Window, 0}; }
    static constexpr Colour SystemWindowText() { return {ColourRole::WindowText, 0}; }
    static constexpr Colour SystemButtonFace() { return {ColourRole::ButtonFace, 0}; }
    static constexpr Colour SystemButtonText() { return {ColourRole::ButtonText, 0}; }
};

// A font as the tables give it; a row with no face takes the window's element default.
struct FontDef {
    const char* face = nullptr;
    float size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeout = false;
};

enum class Border { None, FixedSingle };
enum class Align { Left, Right, Centre };
enum class OutlineDraw { Centred, Inside };

struct ElementDef {
    const char* name = "";
    int index = -1;  // position in a control array, -1 for a lone element
    ElementKind kind = ElementKind::Label;
    int left = 0;  // twips
    int top = 0;
    int width = 0;
    int height = 0;
    int x2 = 0;  // end point of a line, twips
    int y2 = 0;
    const char* caption = "";
    FontDef font{};
    Colour foreColour{};  // text, or a line's colour
    Colour backColour{};  // unset: transparent for drawn elements, desktop default for controls
    Colour fillColour{};  // shapes
    Colour outlineColour{};
    int outlineWidth = 1;  // pixels
    OutlineDraw outline = OutlineDraw::Centred;
    Border border = Border::None;
    Align align = Align::Left;
    bool visible = true;
    int tabIndex = -1;
    bool tabStop = true;
    bool isDefault = false;         // Enter presses it
    bool isCancel = false;          // Esc presses it
    const char* picture = nullptr;  // resource path
    // What a picture says in words (one text per line), for assistive technology.
    const char* pictureText = nullptr;
    // Part of a drawing of paper: the desktop's window and window-text colours take their classic
    // light values (white, black) here, whatever the desktop's colour scheme.
    bool paper = false;
};

// One entry of the stacking order; index -1 stands for every element of the array.
struct StackEntry {
    const char* name;
    int index = -1;
};

// level 0 is a menu on the bar, level 1 an item of the menu above it; caption "-" is a separator.
struct MenuDef {
    const char* name;
    int index = -1;
    int level = 1;
    const char* caption = "";
    const char* shortcut = nullptr;  // portable text, e.g. "Ctrl+A"
};

// The window's frame: a sizable frame with the desktop's usual buttons, a fixed frame with a
// caption bar and nothing else, or no frame at all.
enum class WindowFrame { Sizable, FixedSingle, None };

struct FormDef {
    const char* name = "";
    const char* caption = "";
    int clientWidth = 0;  // twips
    int clientHeight = 0;
    Colour background{};
    WindowFrame frame = WindowFrame::Sizable;
    FontDef windowFont{};   // the window's own font, for text measured on its surface
    FontDef elementFont{};  // what an element with no font of its own uses
    std::vector<ElementDef> elements{};
    std::vector<StackEntry> frontToBack{};  // drawn elements, front first; unlisted ones go behind
    std::vector<MenuDef> menus{};
};

}  // namespace tabrino
