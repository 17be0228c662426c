#pragma once

#include <QObject>

class QLineEdit;
class QContextMenuEvent;
class QDropEvent;
class QFocusEvent;

namespace tabrino {

class MainWindow;

// Every way text reaches a line from outside or leaves it for the clipboard, brought under the
// Edit commands, so that what a line holds obeys the one-line rule (no line breaks, no control
// characters) whichever way it came in:
//  - the line's context menu holds Cut, Copy and Paste, which run the Edit commands, and Delete
//    and Select All;
//  - the middle mouse button pastes the desktop's selection as Paste pastes the clipboard;
//  - the desktop's keys that cut to the end of the line or the whole line run Cut on that text;
//  - text dropped on a line goes in as one line.
// And when the menu bar or a menu takes the focus, the line keeps the selection it had, which
// is the one the Edit commands chosen there act on.
class LineClipboard : public QObject {
    Q_OBJECT
public:
    // Watches the eight lines of `form`; it must be the last event filter installed on them.
    explicit LineClipboard(MainWindow& form);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool KeepSelectionOnFocusLoss(QLineEdit& field, QFocusEvent& event);
    void ShowContextMenu(QLineEdit& field, const QContextMenuEvent& event);
    void CutRange(QLineEdit& field, int start, int end);
    bool DropAsOneLine(QLineEdit& field, QDropEvent& event);
    void Edit(int index);

    MainWindow& form_;
    bool resending_ = false;
};

}  // namespace tabrino
