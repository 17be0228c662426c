#include "platform/form/FormHost.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenuBar>

#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"
#include "platform/form/MenuRuntime.h"

namespace tabrino {

namespace {

// A window manager that offers to minimise every window all the same (openbox does, whatever
// the hints say) finds a window of a fixed frame back on the screen at once: minimised, a modal
// window would hide the program's windows with it, and nothing would show that it still runs.
class StayUnminimised : public QObject {
public:
    explicit StayUnminimised(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
            window_.isMinimized()) {
            // Once the window manager has finished minimising, not from inside its change.
            QMetaObject::invokeMethod(
                &window_,
                [window = &window_] {
                    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                    window->show();
                    window->activateWindow();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
};

void ApplyWindowProperties(QWidget& window, const FormDef& def) {
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setObjectName(QString::fromUtf8(def.name));
    window.setWindowTitle(TranslatedCaption(def.caption));
    // A plain widget becomes a window of its own; a dialog stays one.
    const Qt::WindowFlags type =
        window.windowType() == Qt::Widget ? Qt::Window : Qt::WindowFlags(window.windowType());
    switch (def.frame) {
        case WindowFrame::Sizable:
            window.setWindowFlags(type);
            break;
        case WindowFrame::FixedSingle:
            // A caption bar and nothing to make the window small or large. Qt names the window's
            // functions to the window manager (Motif hints) only when one of its buttons is asked
            // for, so the close button, which the window's own OK does as well, is.
            window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                  Qt::WindowCloseButtonHint);
            new StayUnminimised(window);
            break;
        case WindowFrame::None:
            window.setWindowFlags(type | Qt::FramelessWindowHint);
            break;
    }
}

void ApplyClientSize(QWidget& window, const FormDef& def, QSize outer) {
    if (def.frame == WindowFrame::Sizable) {
        window.resize(outer);
    } else {
        window.setFixedSize(outer);
    }
}

}  // namespace

FormCanvas& HostForm(QWidget& window, const FormDef& def) {
    ApplyWindowProperties(window, def);
    auto* canvas = new FormCanvas(def, &window);
    canvas->setGeometry(QRect(QPoint(0, 0), canvas->DesignSize()));
    ApplyClientSize(window, def, canvas->DesignSize());
    return *canvas;
}

FormCanvas& HostForm(QMainWindow& window, const FormDef& def, MenuActions& menus) {
    ApplyWindowProperties(window, def);
    auto* canvas = new FormCanvas(def);
    window.setCentralWidget(canvas);
    // The menus go in before the bar is measured, as its size hint depends on them: a 400 by 300
    // canvas under a 22 pixel bar gives 400 by 322.
    menus.Build(*window.menuBar(), def.menus);
    const QSize client = canvas->DesignSize();
    ApplyClientSize(window, def,
                    {client.width(), client.height() + window.menuBar()->sizeHint().height()});
    return *canvas;
}

}  // namespace tabrino
