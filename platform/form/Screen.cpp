#include "platform/form/Screen.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

namespace {

// Moves `window` so that a rectangle of `outer` pixels at its frame's place is centred.
void PlaceCentred(QWidget& window, QSize screenTwips, QSize outer) {
    const QSize outerTwips(PixelsToTwips(outer.width()), PixelsToTwips(outer.height()));
    window.move(TwipsToPixels(CentredPosition(screenTwips, outerTwips)));
}

// A window manager puts its frame (title bar, borders) around a window only once the window is
// mapped, and says how large it is then (_NET_FRAME_EXTENTS, which Qt reads into the frame
// geometry). Until that is known the window is centred by its own size; this watches the newly
// shown window for a few seconds and centres it again, frame included, as soon as the frame is
// there. Without a window manager no frame comes and nothing moves.
class CentreWithFrame : public QObject {
public:
    CentreWithFrame(QWidget& window, QSize screenTwips)
        : QObject(&window), window_(window), screenTwips_(screenTwips) {
        setObjectName(QString::fromLatin1(kName));
        connect(&poll_, &QTimer::timeout, this, &CentreWithFrame::Check);
        poll_.start(kPollMs);
        since_.start();
    }
    static constexpr const char* kName = "tabrino-centre-with-frame";

private:
    static constexpr int kPollMs = 20;
    static constexpr int kWaitMs = 5000;

    void Check() {
        const QRect frame = window_.frameGeometry();
        if (window_.isVisible() && frame.size() != window_.size()) {
            PlaceCentred(window_, screenTwips_, frame.size());
            Finish();
        } else if (since_.hasExpired(kWaitMs)) {
            Finish();
        }
    }
    void Finish() {
        poll_.stop();
        deleteLater();
    }

    QWidget& window_;
    QSize screenTwips_;
    QTimer poll_;
    QElapsedTimer since_;
};

}  // namespace

void CentreOnScreen(QWidget& window, QSize screenTwips) {
    delete window.findChild<QObject*>(QString::fromLatin1(CentreWithFrame::kName),
                                      Qt::FindDirectChildrenOnly);
    QSize outer = window.frameGeometry().size();
    const bool frameKnown = window.isVisible() && !outer.isEmpty() && outer != window.size();
    if (!window.isVisible() || outer.isEmpty()) {
        outer = window.size();
    }
    PlaceCentred(window, screenTwips, outer);
    if (!frameKnown && window.isWindow()) {
        new CentreWithFrame(window, screenTwips);
    }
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

void LoadMousePointers() {
    // A window that is made but never shown: the pointers are loaded for its screen, and kept
    // there once it is gone.
    QWindow holder;
    holder.create();
    for (const Qt::CursorShape shape : {Qt::WaitCursor, Qt::IBeamCursor, Qt::ArrowCursor}) {
        holder.setCursor(shape);
    }
}

}  // namespace tabrino
