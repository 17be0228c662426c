#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include "platform/form/FormDefinition.h"

namespace tabrino {

QColor ResolveColour(const Colour& colour, const QPalette& palette, QColor fallback = {});
// The colours of a classic light desktop: white windows with black text, light grey buttons and
// a navy selection. Drawings of paper resolve the desktop's colour roles against it, so that a
// dark desktop scheme cannot turn a label's black text white on white paper.
const QPalette& ClassicPalette();
// Once per run: the faces that stand in for a window face the machine lacks.
void InstallFontSubstitutes();
QFont MakeFont(const FontDef& font, const FontDef& fallback);
// The caption a window table gives, in the user's language: the tables mark their captions with
// QT_TRANSLATE_NOOP("Window", ...), and the runtime looks each up where it puts it on screen.
QString TranslatedCaption(const char* caption);
// Captions break at CR, LF or CR LF; each break is one new text line.
QString NormaliseLineBreaks(const QString& caption);

}  // namespace tabrino
