// The floor of a key's way into a program: a plain Qt Widgets dialog holding one spin box with
// the focus, as the Print dialog's copies have it. Once the dialog holds the keyboard, Return is
// pressed as a real key through the X server (XTest), each 30 ms after the last arrived, and
// timed from the moment it is sent to its arrival in the program (the application's event
// filter, as the print bench notes it in Tabrino). What that takes is the X server's and Qt's
// event reader's, in any Qt program. Prints one Markdown row. Usage: bench_key_floor [RUNS]
#include <QApplication>
#include <QDialog>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "XTestKeys.h"

namespace {

using Clock = std::chrono::steady_clock;

// Presses Return `runs` times, each 30 ms after the last one arrived, and notes how long each
// took to arrive; the application's event loop waits for it meanwhile, as in any program.
class KeyPresser : public QObject {
public:
    KeyPresser(xcb_connection_t* connection, int runs) : connection_(connection), runs_(runs) {
        key_ = tabrino::bench::KeycodeOf(connection, tabrino::bench::kReturnKeysym);
        next_.setSingleShot(true);
        next_.setInterval(30);
        next_.callOnTimeout(this, &KeyPresser::Press);
    }
    void Start() { next_.start(); }
    std::vector<double>& Times() { return times_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (pressed_ && event->type() == QEvent::KeyPress && event->spontaneous()) {
            times_.push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - *pressed_).count());
            pressed_.reset();
            if (static_cast<int>(times_.size()) < runs_) {
                next_.start();
            } else {
                QCoreApplication::quit();
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Press() {
        pressed_ = Clock::now();
        tabrino::bench::PressAndRelease(connection_, key_);
    }

    xcb_connection_t* connection_;
    int runs_;
    xcb_keycode_t key_ = 0;
    QTimer next_;
    std::optional<Clock::time_point> pressed_;
    std::vector<double> times_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        std::fprintf(stderr, "key floor: needs an X display\n");
        return 2;
    }
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 21;
    QDialog dialog;
    auto* copies = new QSpinBox;
    copies->setRange(1, 999);
    (new QVBoxLayout(&dialog))->addWidget(copies);
    dialog.show();
    dialog.activateWindow();
    copies->setFocus();
    const auto window = static_cast<xcb_window_t>(dialog.windowHandle()->winId());
    if (!QTest::qWaitForWindowActive(&dialog, 10000) ||
        !QTest::qWaitFor([&] { return tabrino::bench::HoldsKeyboard(connection, window); })) {
        std::fprintf(stderr, "key floor: the dialog never held the keyboard\n");
        return 1;
    }
    KeyPresser keys(connection, runs);
    application.installEventFilter(&keys);
    keys.Start();
    QTimer::singleShot(60000, &application, [] {
        std::fprintf(stderr, "key floor: Return stopped arriving\n");
        QCoreApplication::exit(1);
    });
    if (QApplication::exec() != 0) {
        return 1;
    }
    std::vector<double>& all = keys.Times();
    std::sort(all.begin(), all.end());
    std::printf(
        "| Return as a key through the X server to its arrival in a plain Qt dialog's spin box, "
        "Xvfb (%d runs) | - | %.3f ms | - |\n",
        runs, all[all.size() / 2]);
    return 0;
}
