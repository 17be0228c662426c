/*
 * Polls with a timer, because the caller goes on to block in the dialog's own event loop, where
 * timers still fire; each tick waits on, hands the dialog to `act` or gives up.
 */
#include "support/ModalDialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

namespace tabrino::test {

void WhenModalOpens(const QString& what, std::function<QWidget*(QWidget& modal)> find,
                    std::function<void(QWidget& dialog)> act, ModalWait wait) {
    const int timeoutMs = wait.timeoutMs;
    const IfItNeverOpens ifItNeverOpens = wait.ifItNeverOpens;
    auto* poll = new QTimer(wait.owner != nullptr ? wait.owner : qApp);
    poll->setInterval(10);
    QElapsedTimer waited;
    waited.start();
    // Copied now, since another test function, or none, may be running when the wait runs out.
    const QByteArray waiter = QTest::currentTestFunction();
    QObject::connect(
        poll, &QTimer::timeout, poll, [=, find = std::move(find), act = std::move(act)]() {
            QWidget* modal = QApplication::activeModalWidget();
            QWidget* dialog = modal != nullptr && modal->isVisible() ? find(*modal) : nullptr;
            if (dialog == nullptr && waited.elapsed() < timeoutMs) {
                return;
            }
            // Stopped first, so that events run by `act` or the failure path cannot start a second
            // outcome; deletion is deferred because this lambda is still running on the timer's
            // signal.
            poll->stop();
            poll->deleteLater();
            if (dialog != nullptr) {
                act(*dialog);
                return;
            }
            if (ifItNeverOpens == IfItNeverOpens::Ignore) {
                return;
            }
            const QByteArray message = "no modal " + what.toUtf8() + " came up within " +
                                       QByteArray::number(timeoutMs) + " ms (awaited by " + waiter +
                                       ")";
            if (modal != nullptr) {
                modal->close();  // whatever came instead, so the call that opened it returns
            }
            // A wait owned by the application can outlast its test, leaving none to fail.
            if (QTest::currentTestFunction() != nullptr) {
                QTest::qFail(message.constData(), __FILE__, __LINE__);
            } else {
                qWarning("%s", message.constData());
            }
        });
    poll->start();
}

}  // namespace tabrino::test
