#pragma once

#include <QString>

namespace tabrino {

// A text that comes from outside the program (a printer's name, place or paper, a print
// scheduler's message) as it can be shown inside the program's own words: every character that
// is not drawn as itself but acts on the text around it is written out instead, as \xNN up to
// U+00FF, \uNNNN in the rest of the first plane and \UNNNNNNNN beyond. Those are the control
// characters, line and paragraph separators, and the format characters: the bidirectional
// embeddings, overrides, isolates and marks, which would reorder or mirror the rest of a
// message, and the invisible ones (byte order mark, soft hyphen, tags), which hide what a name
// holds. The zero-width joiner and non-joiner stay: they shape letters within a word (in
// Persian, in the Indic scripts, in emoji) and move nothing.
QString InertText(const QString& text);

}  // namespace tabrino
