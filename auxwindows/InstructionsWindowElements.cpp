/*
 * Finds the text box and the OK button by table name and returns references that
 * InstructionsWindow keeps.
 */
#include "auxwindows/InstructionsWindowElements.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tabrino {

InstructionsWindowElements LookUpInstructionsWindowElements(const FormCanvas& canvas) {
    const ElementLookup in(canvas);
    return {
        .txtAbout = in.Get<QPlainTextEdit>("txtAbout"),
        .cmdAbout = in.Get<QPushButton>("cmdAbout"),
    };
}

}  // namespace tabrino
