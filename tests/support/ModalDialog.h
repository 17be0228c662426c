#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QObject;

namespace tabrino::test {

// What a wait for a modal dialog does when the dialog never comes.
enum class IfItNeverOpens {
    Fail,    // the test that waited fails, naming the dialog
    Ignore,  // nothing: the test expects the dialog may rightly stay away
};

// How long to wait for a modal dialog and what owns the wait: a wait ends quietly with its
// owner, so a dialog that did not come before then fails nobody.
struct ModalWait {
    int timeoutMs = 10000;
    QObject* owner = nullptr;  // null: the application
    IfItNeverOpens ifItNeverOpens = IfItNeverOpens::Fail;
};

// Acts on a modal dialog as a user would, once it is up. Call it before the call that opens the
// dialog and blocks until it closes; `act` then runs inside that dialog's own event loop. When no
// such dialog comes within `timeoutMs`, the test that waited fails with a message naming the
// dialog, and whatever modal window came instead is closed, so the blocked call returns rather
// than hanging the test.
//
// `find` picks the dialog out of the active modal widget (null when it is not the one).
void WhenModalOpens(const QString& what, std::function<QWidget*(QWidget& modal)> find,
                    std::function<void(QWidget& dialog)> act, ModalWait wait);
inline void WhenModalOpens(const QString& what, std::function<QWidget*(QWidget& modal)> find,
                           std::function<void(QWidget& dialog)> act, int timeoutMs = 10000) {
    WhenModalOpens(what, std::move(find), std::move(act), ModalWait{.timeoutMs = timeoutMs});
}

// The same for a dialog of class D, and if `objectName` is not empty, of that object name.
template <class D>
void WhenModalOpens(const QString& objectName, std::function<void(D&)> act, ModalWait wait) {
    const QString what = QString::fromLatin1(D::staticMetaObject.className()) +
                         (objectName.isEmpty() ? QString() : QStringLiteral(" ") + objectName);
    WhenModalOpens(
        what,
        [objectName](QWidget& modal) -> QWidget* {
            auto* dialog = qobject_cast<D*>(&modal);
            return dialog != nullptr && (objectName.isEmpty() || dialog->objectName() == objectName)
                       ? dialog
                       : nullptr;
        },
        [act](QWidget& dialog) { act(static_cast<D&>(dialog)); }, wait);
}
template <class D>
void WhenModalOpens(const QString& objectName, std::function<void(D&)> act, int timeoutMs = 10000) {
    WhenModalOpens<D>(objectName, std::move(act), ModalWait{.timeoutMs = timeoutMs});
}

}  // namespace tabrino::test
