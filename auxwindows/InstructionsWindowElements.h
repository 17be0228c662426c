#pragma once

#include "platform/form/ElementLookup.h"

class QPlainTextEdit;
class QPushButton;

namespace tabrino {

// The instructions window's elements, looked up once when the window is built.
struct InstructionsWindowElements {
    QPlainTextEdit& txtAbout;  // the instructions text
    QPushButton& cmdAbout;     // OK
};

// Looks up the instructions window's elements in a canvas built from
// InstructionsWindowDefinition().
InstructionsWindowElements LookUpInstructionsWindowElements(const FormCanvas& canvas);

}  // namespace tabrino
