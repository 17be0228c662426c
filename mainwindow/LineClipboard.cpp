#include "mainwindow/LineClipboard.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>

#include "mainwindow/EditCommands.h"
#include "mainwindow/MainWindow.h"
#include "platform/Desktop.h"

namespace tabrino {

namespace {

QLineEdit* LineOf(MainWindow& form, QObject* object) {
    const int index = form.LineIndexOf(object);
    return index < 0 ? nullptr : &form.Line(index).Field();
}

// The selection and caret of a line, to be put back after the field has dropped them.
struct Selection {
    int start;
    int length;
    bool caretAtStart;
    int caret;

    static Selection Of(const QLineEdit& field) {
        return {field.selectionStart(), field.selectionLength(),
                field.cursorPosition() == field.selectionStart(), field.cursorPosition()};
    }
    void PutBack(QLineEdit& field) const {
        if (length <= 0) {
            field.setCursorPosition(caret);
        } else if (caretAtStart) {
            field.setSelection(start + length, -length);
        } else {
            field.setSelection(start, length);
        }
    }
};

bool HasControlCharacter(const QString& text) {
    return OneLineText(text, text.size()) != text;
}

}  // namespace

LineClipboard::LineClipboard(MainWindow& form) : QObject(&form), form_(form) {
    for (int i = 0; i < kLineCount; ++i) {
        QLineEdit& field = form.Line(i).Field();
        field.installEventFilter(this);
    }
}

void LineClipboard::Edit(int index) {
    EditCommand(form_, form_.Outside().clipboard, index);
}

bool LineClipboard::eventFilter(QObject* watched, QEvent* event) {
    QLineEdit* field = resending_ ? nullptr : LineOf(form_, watched);
    if (field == nullptr) {
        return QObject::eventFilter(watched, event);
    }
    switch (event->type()) {
        case QEvent::FocusOut:
            return KeepSelectionOnFocusLoss(*field, *static_cast<QFocusEvent*>(event));
        case QEvent::ContextMenu:
            ShowContextMenu(*field, *static_cast<QContextMenuEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
                // The press has put the caret where the button went down; the desktop's
                // selection goes in there, as one line. The line's own handling would paste it
                // as it stands.
                if (const std::optional<QString> text = form_.Outside().clipboard.SelectionText()) {
                    field->deselect();
                    InsertAsOneLine(*field, *text);
                }
                return true;
            }
            break;
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->matches(QKeySequence::DeleteEndOfLine)) {
                CutRange(*field, field->cursorPosition(), static_cast<int>(field->text().size()));
                return true;
            }
            if (key->matches(QKeySequence::DeleteCompleteLine)) {
                CutRange(*field, 0, static_cast<int>(field->text().size()));
                return true;
            }
            break;
        }
        case QEvent::Drop:
            return DropAsOneLine(*field, *static_cast<QDropEvent*>(event));
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

bool LineClipboard::KeepSelectionOnFocusLoss(QLineEdit& field, QFocusEvent& event) {
    // A field drops its selection when the menu bar takes the keyboard (Alt, or a menu's access
    // key); the Edit command chosen there must still find it. So the field handles its focus
    // loss first, and then gets its selection back; it shows it while the menu is up, and it is
    // there when the focus returns.
    if (event.reason() != Qt::MenuBarFocusReason) {
        return false;
    }
    const Selection kept = Selection::Of(field);
    resending_ = true;
    QCoreApplication::sendEvent(&field, &event);
    resending_ = false;
    kept.PutBack(field);
    return true;
}

void LineClipboard::ShowContextMenu(QLineEdit& field, const QContextMenuEvent& event) {
    if (!field.hasFocus()) {
        field.setFocus(Qt::PopupFocusReason);
    }
    QMenu menu(&field);
    const bool selected = field.hasSelectedText();
    auto add = [&](const QString& caption, int editIndex, bool enabled) {
        QAction* action = menu.addAction(caption);
        action->setEnabled(enabled);
        const QAction& item = form_.Elements().mnuEditItem[editIndex];
        action->setShortcut(item.shortcut());
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, [this, editIndex] { Edit(editIndex); });
    };
    add(tr("Cu&t"), kEditCut, selected);
    add(tr("&Copy"), kEditCopy, selected);
    add(tr("&Paste"), kEditPaste, true);
    QPointer<QLineEdit> target(&field);
    QAction* remove = menu.addAction(tr("&Delete"));
    remove->setEnabled(selected);
    connect(remove, &QAction::triggered, this, [target] {
        if (target != nullptr && target->hasSelectedText()) {
            target->del();
        }
    });
    menu.addSeparator();
    QAction* all = menu.addAction(tr("Select &All"));
    all->setEnabled(!field.text().isEmpty());
    connect(all, &QAction::triggered, this, [target] {
        if (target != nullptr) {
            target->selectAll();
        }
    });
    menu.exec(event.globalPos());
}

void LineClipboard::CutRange(QLineEdit& field, int start, int end) {
    if (end <= start) {
        return;
    }
    field.setSelection(start, end - start);
    Edit(kEditCut);
}

bool LineClipboard::DropAsOneLine(QLineEdit& field, QDropEvent& event) {
    const QMimeData* data = event.mimeData();
    if (data == nullptr || !data->hasText() || !HasControlCharacter(data->text())) {
        return false;
    }
    // The field takes the drop as usual (position, a move within the line), but of the text as
    // one line.
    QMimeData oneLine;
    oneLine.setText(OneLineText(data->text(), field.maxLength()));
    QDropEvent copy(event.position(), event.possibleActions(), &oneLine, event.buttons(),
                    event.modifiers(), event.type());
    copy.setDropAction(event.dropAction());
    QCoreApplication::sendEvent(&field, &copy);
    event.setDropAction(copy.dropAction());
    event.setAccepted(copy.isAccepted());
    return true;
}

}  // namespace tabrino
