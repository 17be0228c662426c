/*
 * Joins the help text from a table of fixed paragraphs, each translated at the moment of the call
 * and followed by its own line break. The table holds English source strings only and no result is
 * cached, so the text follows the translators installed when InstructionsText is called.
 * InstructionsWindow passes the result through NormaliseLineBreaks before putting it into its text
 * box.
 */
#include "auxwindows/InstructionsText.h"

#include <QCoreApplication>
#include <array>

namespace tabrino {

namespace {

constexpr const char* kCrLf = "\r\n";
// The first break ends the paragraph's last line and the second leaves an empty one. Twelve
// paragraphs end this way and one with kCrLf, so the breaks add 12 * 4 + 2 = 50 characters in any
// language.
constexpr const char* kBlankLine = "\r\n\r\n";

// Both pointers refer to string literals, which last as long as the program, so the table owns
// nothing and can be constexpr. The array's size is written out: a fifteenth paragraph does not
// compile until the 14 is raised.
struct Paragraph {
    // The English text is also the key its translation is found by. Changing even one space in it
    // makes that paragraph appear in English until the translation files are updated.
    const char* text;
    // What follows the paragraph: kBlankLine, kCrLf, or an empty string after the last one, so
    // that the text does not end in a break.
    const char* end;
};

// The pieces of each paragraph follow each other directly; their spacing, the double spaces
// included, is part of the text. Each paragraph is translated on its own; the breaks between
// them are not the translator's to change.
constexpr std::array<Paragraph, 14> kParagraphs{{
    {QT_TRANSLATE_NOOP("tabrino::InstructionsText",
                       "Use this program to print labels for 3 1/2 inch diskettes."),
     kBlankLine},
    {QT_TRANSLATE_NOOP("tabrino::InstructionsText",
                       "Use \"Dot Matrix Printer Labels\" such as Avery Diskette Labels "
                       "number 4241 "
                       " (one up continuous form for personal computer printers 2 3/4 X 2 3/4)."
                       " There is a 1/4 inch separation between labels making the total separation "
                       "between labels "
                       "3 inches."),
     kBlankLine},
    {QT_TRANSLATE_NOOP("tabrino::InstructionsText",
                       "From 1 to 8 lines of information can be printed on each label."),
     kBlankLine},
    {QT_TRANSLATE_NOOP("tabrino::InstructionsText",
                       "Each line can use a different font and font characteristic (size, bold, "
                       "italic, underline, "
                       "color)."),
     kBlankLine},
    {QT_TRANSLATE_NOOP(
         "tabrino::InstructionsText",
         "Each line can be printed in a different color if a color printer is on-line."),
     kBlankLine},
    {QT_TRANSLATE_NOOP("tabrino::InstructionsText",
                       "Use the mouse or tab key (or shift tab) to select a line where  you want "
                       "information (the "
                       "line will be hi-lighted). Notice the information that "
                       "is typed will be in the font and font charac- teristics that is shown in "
                       "the Current Font "
                       "box."),
     kBlankLine},
    {QT_TRANSLATE_NOOP(
         "tabrino::InstructionsText",
         "Select the \"Set Fonts\" option to select the font name and font characteristics "
         "(size, bold, italic, underline, color) for a particular line."),
     kBlankLine},
    {QT_TRANSLATE_NOOP(
         "tabrino::InstructionsText",
         "The \"Character Map\" option makes it easy to select a special character (non "
         "alphabetic). "
         "This uses the Character Map program that is part of the Windows Accessories Group. "
         "Select  "
         "a character as per the Help instructions in the Character Map. "),
     kCrLf},
    {QT_TRANSLATE_NOOP(
         "tabrino::InstructionsText",
         "When you copy the character to the Clip Board and close the Character Map, use the \"Set "
         "Font\" button to set the font to the font you selected in the Character Map. "
         "Select a line on which you want the Special Character to appear, then select the "
         "\"Paste\" menu item."),
     kBlankLine},
    {QT_TRANSLATE_NOOP("tabrino::InstructionsText",
                       "Note that when you move from line to line, the \"Current Font\" box will "
                       "show what was selected for that line."),
     kBlankLine},
    {QT_TRANSLATE_NOOP(
         "tabrino::InstructionsText",
         "Note also that the screen image is an approximation of what the printed output will look "
         "like."),
     kBlankLine},
    {QT_TRANSLATE_NOOP(
         "tabrino::InstructionsText",
         "When all of the information is entered, select the \"Print Label\" option."),
     kBlankLine},
    {QT_TRANSLATE_NOOP(
         "tabrino::InstructionsText",
         "You will be asked to change the Paper Size to the size of the label. A length of 3 "
         "inches "
         "(300 - 0.01 inches) - the number of inches from the top of one label to the top of the "
         "next "
         "label "
         "and a width of 3 inches (300 - 0.01 inches) seems to be a good choice for the width."),
     kBlankLine},
    {QT_TRANSLATE_NOOP("tabrino::InstructionsText", "Follow the on screen instructions!"), ""},
}};

}  // namespace

QString InstructionsText() {
    QString text;
    for (const Paragraph& paragraph : kParagraphs) {
        // The context must equal the one in the table's QT_TRANSLATE_NOOP marks, which only mark
        // the strings for extraction and translate nothing themselves.
        text += QCoreApplication::translate("tabrino::InstructionsText", paragraph.text);
        // The break is appended outside the translated string, so a translation cannot lose it.
        // After the eighth paragraph, for instance, a single CR LF is added and the ninth starts
        // on the very next line.
        text += QLatin1String(paragraph.end);
    }
    return text;
}

}  // namespace tabrino
