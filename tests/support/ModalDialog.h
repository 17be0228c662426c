#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace tabrino::test {

// Acts on a modal dialog as a user would, once it is up. Call it before the call that opens the
// dialog and blocks until it closes; `act` then runs inside that dialog's own event loop. When no
// such dialog comes within `timeoutMs`, the test that waited fails with a message naming the
// dialog, and whatever modal window came instead is closed, so the blocked call returns rather
// than hanging the test.
//
// `find` picks the dialog out of the active modal widget (null when it is not the one).
void WhenModalOpens(const QString& what, std::function<QWidget*(QWidget& modal)> find,
                    std::function<void(QWidget& dialog)> act, int timeoutMs = 10000);

// The same for a dialog of class D, and if `objectName` is not empty, of that object name.
template <class D>
void WhenModalOpens(const QString& objectName, std::function<void(D&)> act, int timeoutMs = 10000) {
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
        [act](QWidget& dialog) { act(static_cast<D&>(dialog)); }, timeoutMs);
}

}  // namespace tabrino::test
