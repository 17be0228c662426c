#pragma once

#include <QObject>
#include <QPointer>

#include "auxwindows/AboutWindow.h"
#include "auxwindows/InstructionsWindow.h"
#include "mainwindow/MainWindow.h"
#include "platform/Services.h"

namespace tabrino {

// The program's three windows: which one comes first, how they open each other and when the
// program ends. The windows share nothing; each is created when it is shown and destroyed when
// it is closed.
class WindowSet : public QObject {
    Q_OBJECT
public:
    explicit WindowSet(const Services& services, QObject* parent = nullptr);
    ~WindowSet() override;
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    // Program start: the About window alone. The main window waits for its OK.
    void Start();

    // Creates and opens the main window, or brings the open one to the front.
    void ShowMainWindow();
    // Creates and opens the About window, or brings the open one to the front with its
    // animation running on.
    void ShowAboutWindow();
    // Shows the instructions window modally; returns once it has closed.
    void ShowInstructions();
    // The main window's About command: the instructions, then the About window.
    void AboutCommand();
    // Ends the program at once, whichever windows are open.
    void EndProgram();

private:
    // While the About window stands idle and no main window is open: the main window its OK will
    // show, built and painted off the screen now so that OK has only to show it. It stays hidden
    // until then: no window of it exists on the screen, for the window manager or for a screen
    // reader. The pointers the windows show are loaded now too (the hourglass of OK among them).
    void PrepareMainWindow();
    MainWindow* NewMainWindow();

    // The window when it is shown; a closed window lingers until its deletion comes round, and
    // counts as gone at once.
    template <class W>
    static W* Open(const QPointer<W>& window) {
        return window != nullptr && window->isVisible() ? window.data() : nullptr;
    }
    MainWindow* Main() const { return Open(main_); }
    AboutWindow* About() const { return Open(about_); }

    Services services_;
    QPointer<MainWindow> main_;
    QPointer<MainWindow> prepared_;  // hidden, for the next OK
    QPointer<AboutWindow> about_;
    QPointer<InstructionsWindow> instructions_;
};

}  // namespace tabrino
