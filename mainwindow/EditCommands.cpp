/*
 * Carries out Cut, Copy and Paste on the current line's field through the clipboard passed in.
 * Pasted text goes through InsertAsOneLine, which works out the free room, and OneLineText, which
 * flattens the text and stops at that room. AddDesktopClipboardKeys separately ties the desktop's
 * key bindings to the menu items.
 */
#include "mainwindow/EditCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <algorithm>

#include "mainwindow/MainWindow.h"
#include "platform/Desktop.h"

namespace tabrino {

namespace {

// Of these, only 0x2028 and 0x2029 fall outside the ranges IsControl tests.
bool IsLineBreak(QChar c) {
    switch (c.unicode()) {
        case 0x0A:  // line feed
        case 0x0B:  // vertical tab
        case 0x0C:  // form feed
        case 0x0D:  // carriage return
        case 0x85:  // next line
        case 0x2028:
        case 0x2029:
            return true;
        default:
            return false;
    }
}

bool IsControl(QChar c) {
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

void CopySelection(QLineEdit& field, Clipboard& clipboard) {
    clipboard.Clear();
    clipboard.SetText(field.selectedText());
}

}  // namespace

// The selection counts as free room because insert replaces it: with a maximum of 50, 40
// characters in the field and 10 of them selected, 30 are kept and 20 may come in.
void InsertAsOneLine(QLineEdit& field, const QString& text) {
    const qsizetype kept = field.text().size() - field.selectedText().size();
    field.insert(OneLineText(text, field.maxLength() - kept));
}

void AddDesktopClipboardKeys(QAction& item, int index) {
    QKeySequence::StandardKey action = QKeySequence::UnknownKey;
    switch (index) {
        case kEditCut:
            action = QKeySequence::Cut;
            break;
        case kEditCopy:
            action = QKeySequence::Copy;
            break;
        case kEditPaste:
            action = QKeySequence::Paste;
            break;
        default:
            return;
    }
    // setShortcuts replaces the whole list, so it starts from the item's present keys; its own
    // shortcut stays first, and the first is the one a menu shows.
    QList<QKeySequence> keys = item.shortcuts();
    for (const QKeySequence& key : QKeySequence::keyBindings(action)) {
        if (!keys.contains(key)) {
            keys.append(key);
        }
    }
    item.setShortcuts(keys);
}

QString OneLineText(QStringView text, qsizetype room) {
    QString line;
    line.reserve(std::min(text.size(), std::max<qsizetype>(room, 0)));
    // A zero or negative room ends the loop at once and gives an empty string.
    for (qsizetype i = 0; i < text.size() && line.size() < room; ++i) {
        const QChar c = text[i];
        // Only the index moves on; c is still the CR, so "a\r\nb" becomes "a b".
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;  // CR LF is one break
        }
        if (IsLineBreak(c) || IsControl(c)) {
            line.append(u' ');
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // A pair takes two places: with room 5 and 4 used, the text ends at 4.
            if (line.size() + 2 > room) {
                break;
            }
            line.append(c);
            line.append(text[++i]);
        } else {
            line.append(c);
        }
    }
    return line;
}

void EditCommand(MainWindow& form, Clipboard& clipboard, int index) {
    QLineEdit& field = form.Line(form.CurrentLine()).Field();
    switch (index) {
        case kEditCut:
            CopySelection(field, clipboard);
            if (field.hasSelectedText()) {
                field.insert(QString());
            }
            break;
        case kEditCopy:
            CopySelection(field, clipboard);
            break;
        case kEditPaste:
            InsertAsOneLine(field, clipboard.Text().value_or(QString()));
            break;
        default:
            break;
    }
}

}  // namespace tabrino
