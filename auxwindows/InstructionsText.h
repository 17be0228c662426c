#pragma once

#include <QString>

namespace tabrino {

// The program's help text as the instructions window shows it, in the user's language: fourteen
// paragraphs with CR LF line breaks, a blank line between paragraphs except between the eighth
// and the ninth, and no break after the last. 2052 characters in English.
QString InstructionsText();

}  // namespace tabrino
