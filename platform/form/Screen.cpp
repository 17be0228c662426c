#include "platform/form/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/form/Twips.h"

namespace tabrino {

QSize ScreenSizeTwips() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return {};
    }
    const QSize pixels = screen->availableGeometry().size();
    return {PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height())};
}

QPoint CentredPosition(QSize screenTwips, QSize windowTwips) {
    return {(screenTwips.width() - windowTwips.width()) / 2,
            (screenTwips.height() - windowTwips.height()) / 2};
}

void CentreOnScreen(QWidget& window, QSize screenTwips) {
    // Before the window is mapped the frame is not known yet; the client size stands in for it.
    QSize outer = window.frameGeometry().size();
    if (!window.isVisible() || outer.isEmpty()) {
        outer = window.size();
    }
    const QSize outerTwips(PixelsToTwips(outer.width()), PixelsToTwips(outer.height()));
    const QPoint twips = CentredPosition(screenTwips, outerTwips);
    window.move(TwipsToPixels(twips));
}

void CentreOnScreen(QWidget& window) {
    CentreOnScreen(window, ScreenSizeTwips());
}

void SetMousePointer(QWidget& window, Pointer code) {
    if (code == Pointer::Hourglass) {
        window.setCursor(Qt::WaitCursor);
    } else {
        window.unsetCursor();
    }
}

}  // namespace tabrino
