/*
 * Turns a fresh widget into the top-level window a form table describes. Both overloads set the
 * attributes and frame first, then create the canvas, and fix the window's size last from the
 * canvas's design size. A plain window holds the canvas as a child at its origin, while a main
 * window takes it as central widget and adds room for the menu bar.
 */
#include "platform/form/FormHost.h"

#include <QMainWindow>
#include <QMenuBar>

#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"
#include "platform/form/MenuRuntime.h"

namespace tabrino {

namespace {

void ApplyWindowProperties(QWidget& window, const FormDef& def) {
    // Closing deletes the window, so it must live on the heap, and the canvas reference handed to
    // the caller dies with it.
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
            // A caption bar and nothing else on it, where the window manager obliges.
            window.setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
