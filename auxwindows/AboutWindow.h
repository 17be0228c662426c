#pragma once

#include <QSize>
#include <QTimer>
#include <QWidget>

#include "auxwindows/AboutWindowElements.h"

namespace tabrino {

// The About window `About`: a frameless maroon panel with the product name, the maker box, a
// large picture and a two-frame animation of a label strip. Its OK closes it; whoever opened it
// then shows the main window (Dismissed). Its animation timer is its child object "Timer1".
class AboutWindow : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* parent = nullptr);
    ~AboutWindow() override;

    // Shows the window: the opening steps, then the timer runs from its 2000 ms interval.
    void Open();
    void Open(QSize screenTwips);

    // Hourglass, close and destroy this window, then Dismissed.
    void Ok();

signals:
    // OK has closed the window; the main window is to be shown now. Emitted while the program is
    // kept from ending, since for this moment no window of it may be open.
    void Dismissed();
    // The window has been painted and stands idle, waiting for its OK: work that OK will need
    // may be done now, ahead of it. Once per showing, after the first paint has gone to the screen.
    void Idle();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RunOpeningSteps(QSize screenTwips);
    // One animation step, run by Timer1.
    void Tick();

    FormCanvas* canvas_;
    AboutWindowElements elements_;
    // Timer1, the window's child by that name.
    QTimer animationTimer_{this};
    // Started by the first paint; it fires once the event loop has flushed that paint.
    QTimer idle_{this};
};

}  // namespace tabrino
