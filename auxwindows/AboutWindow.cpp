#include "auxwindows/AboutWindow.h"

#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QPushButton>

#include "auxwindows/AboutWindowDefinition.h"
#include "platform/form/CanvasAccessibility.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/FormHost.h"
#include "platform/form/Screen.h"
#include "platform/form/Twips.h"

namespace tabrino {

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent),
      canvas_(&HostForm(*this, AboutWindowDefinition())),
      elements_(LookUpAboutWindowElements(*canvas_)) {
    PresentAsDialog(*this);
    // The frames take turns every 800 and 750 ms; a coarse timer would let those wander by 5%,
    // enough to make some 800 ms turns shorter than some 750 ms ones.
    animationTimer_.setObjectName(QStringLiteral("Timer1"));
    animationTimer_.setTimerType(Qt::PreciseTimer);
    animationTimer_.setInterval(kFirstTickInterval);
    connect(&animationTimer_, &QTimer::timeout, this, &AboutWindow::Tick);
    connect(&elements_.Command1, &QPushButton::clicked, this, &AboutWindow::Ok);
    idle_.setSingleShot(true);
    idle_.setInterval(0);
    connect(&idle_, &QTimer::timeout, this, &AboutWindow::Idle);
    canvas_->installEventFilter(this);
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::Open() {
    Open(ScreenSizeTwips());
}

void AboutWindow::Open(QSize screenTwips) {
    RunOpeningSteps(screenTwips);
    show();
    activateWindow();
    elements_.Command1.setFocus(Qt::OtherFocusReason);
    animationTimer_.start();
}

void AboutWindow::RunOpeningSteps(QSize screenTwips) {
    // No frame, so the outer size is the client size.
    move(TwipsToPixels(CentredPosition(
        screenTwips, {AboutWindowDefinition().clientWidth, AboutWindowDefinition().clientHeight})));
    elements_.makerBox.SetCaption(MakerBoxText());
    DrawnElement& image1 = elements_.stripFrame1;
    DrawnElement& image2 = elements_.stripFrame2;
    image2.Move(image1.Left(), image2.Top());
    image2.Move(image2.Left(), image1.Top());
    canvas_->BringToFront(image1);
}

void AboutWindow::Tick() {
    // The first tick comes at the creation interval of 2000 ms. The step is chosen by "not 800",
    // so that tick already moves the strip: Image2 comes to the front two seconds after opening,
    // and from then on the frames take turns, Image2 for 800 ms and Image1 for 750 ms.
    if (animationTimer_.interval() != kStripShownInterval) {
        animationTimer_.setInterval(kStripShownInterval);
        canvas_->BringToFront(elements_.stripFrame2);
    } else {
        animationTimer_.setInterval(kStripHomeInterval);
        canvas_->SendToBack(elements_.stripFrame2);
        canvas_->BringToFront(elements_.stripFrame1);
    }
}

void AboutWindow::Ok() {
    // Between this window closing and the main window opening no window is open; the lock keeps
    // the application from taking that moment for its last window closing.
    const QEventLoopLocker keepRunning;
    SetMousePointer(*this, Pointer::Hourglass);
    close();
    // The window is deleted once control is back in the event loop, after the main window has
    // been built and painted; its screen buffer and pictures are given back now, so that the
    // two windows never hold their memory at the same time.
    destroy();
    canvas_->ReleasePictures();
    emit Dismissed();
}

bool AboutWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == canvas_ && event->type() == QEvent::Paint) {
        // Nothing is done ahead before the window is on the screen: the timer fires after this
        // paint and its flush, in a later pass of the event loop.
        canvas_->removeEventFilter(this);
        idle_.start();
    }
    return QWidget::eventFilter(watched, event);
}

void AboutWindow::closeEvent(QCloseEvent* event) {
    animationTimer_.stop();
    idle_.stop();
    QWidget::closeEvent(event);
}

}  // namespace tabrino
