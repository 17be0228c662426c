#include "auxwindows/InstructionsText.h"

#include <array>

namespace tabrino {

namespace {

#define Q "\""
constexpr const char* kCrLf = "\r\n";
constexpr const char* kBlankLine = "\r\n\r\n";

struct Paragraph {
    const char* text;
    const char* end;
};

// The pieces of each paragraph follow each other directly; their spacing, the double spaces
// included, is part of the text.
constexpr std::array<Paragraph, 14> kParagraphs{{
    {"Use this program to print labels for 3 1/2 inch diskettes.", kBlankLine},
    {"Use " Q "Dot Matrix Printer Labels" Q " such as Avery Diskette Labels "
     "number 4241 "
     " (one up continuous form for personal computer printers 2 3/4 X 2 3/4)."
     " There is a 1/4 inch separation between labels making the total separation between labels "
     "3 inches.",
     kBlankLine},
    {"From 1 to 8 lines of information can be printed on each label.", kBlankLine},
    {"Each line can use a different font and font characteristic (size, bold, italic, underline, "
     "color).",
     kBlankLine},
    {"Each line can be printed in a different color if a color printer is on-line.", kBlankLine},
    {"Use the mouse or tab key (or shift tab) to select a line where  you want information (the "
     "line will be hi-lighted). Notice the information that "
     "is typed will be in the font and font charac- teristics that is shown in the Current Font "
     "box.",
     kBlankLine},
    {"Select the " Q "Set Fonts" Q " option to select the font name and font characteristics "
     "(size, bold, italic, underline, color) for a particular line.",
     kBlankLine},
    {"The " Q "Character Map" Q " option makes it easy to select a special character (non "
     "alphabetic). "
     "This uses the Character Map program that is part of the Windows Accessories Group. Select  "
     "a character as per the Help instructions in the Character Map. ",
     kCrLf},
    {"When you copy the character to the Clip Board and close the Character Map, use the " Q
     "Set Font" Q " button to set the font to the font you selected in the Character Map. "
     "Select a line on which you want the Special Character to appear, then select the " Q "Paste" Q
     " menu item.",
     kBlankLine},
    {"Note that when you move from line to line, the " Q "Current Font" Q
     " box will show what was selected for that line.",
     kBlankLine},
    {"Note also that the screen image is an approximation of what the printed output will look "
     "like.",
     kBlankLine},
    {"When all of the information is entered, select the " Q "Print Label" Q " option.",
     kBlankLine},
    {"You will be asked to change the Paper Size to the size of the label. A length of 3 inches "
     "(300 - 0.01 inches) - the number of inches from the top of one label to the top of the next "
     "label "
     "and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width.",
     kBlankLine},
    {"Follow the on screen instructions!", ""},
}};

#undef Q

}  // namespace

QString InstructionsText() {
    QString text;
    for (const Paragraph& paragraph : kParagraphs) {
        text += QLatin1String(paragraph.text);
        text += QLatin1String(paragraph.end);
    }
    return text;
}

}  // namespace tabrino
