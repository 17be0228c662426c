#pragma once

#include <QString>
#include <QStringView>

class QAction;
class QLineEdit;

namespace tabrino {

class MainWindow;
class Clipboard;

inline constexpr int kEditCut = 0;
inline constexpr int kEditCopy = 1;
inline constexpr int kEditPaste = 2;

// Cut (0), Copy (1) and Paste (2) of the Edit menu on the selected line, the one that last had
// the focus, wherever the focus is now. Any other index does nothing.
//  - Cut and Copy empty the clipboard and put the line's selected text there, even when nothing
//    is selected; Cut then deletes the selection.
//  - Paste replaces the selection (or inserts at the caret) with the clipboard's text as
//    OneLineText makes it; a clipboard without text deletes the selection.
void EditCommand(MainWindow& form, Clipboard& clipboard, int index);

// Puts `text` into the line as Paste does: in place of the selection, or at the caret, made one
// line by OneLineText and cut to the room the line has left.
void InsertAsOneLine(QLineEdit& field, const QString& text);

// Gives the Edit item `index` every key the desktop binds to its clipboard action besides its
// own shortcut (Shift+Delete, Ctrl+Insert and Shift+Insert where the desktop uses them), so that
// these keys in a line run the Edit command and not the line's built-in clipboard handling.
// The item keeps showing its own shortcut.
void AddDesktopClipboardKeys(QAction& item, int index);

// Clipboard text as a one-line field can hold it, at most `room` characters long:
//  - every line break becomes one blank: CR LF, CR, LF, VT, FF, NEL, and the Unicode line and
//    paragraph separators, so the lines of a pasted block stay apart and nothing after the first
//    break is lost;
//  - every other control character (NUL, TAB, ... and DEL) becomes one blank too, which is what a
//    line shows for it anyway, so the text kept is the text seen and printed;
//  - text beyond `room` is left out (never half a surrogate pair), so that what is pasted is what
//    the line holds, and a huge clipboard costs no more than a full line.
QString OneLineText(QStringView text, qsizetype room);

}  // namespace tabrino
