/*
 * Opens the About window first and lets its signals drive the main one: Idle builds a main window
 * ahead of time, and Dismissed shows that window or builds one on the spot. Asking for a main or
 * About window that is still visible raises it instead of making a second. The QPointers turn null
 * when their window is destroyed.
 */
#include "app/WindowSet.h"

#include <QCoreApplication>

#include "app/MainWindowCommands.h"
#include "mainwindow/MainWindow.h"
#include "platform/form/Screen.h"

namespace tabrino {

WindowSet::WindowSet(const Services& services, QObject* parent)
    : QObject(parent), services_(services) {}

WindowSet::~WindowSet() {
    // Null once the window has been handed to main_, and deleting null does nothing.
    delete prepared_;
}

void WindowSet::Start() {
    ShowAboutWindow();
}

void WindowSet::ShowMainWindow() {
    if (MainWindow* open = Main()) {
        open->raise();
        open->activateWindow();
        return;
    }
    main_ = prepared_ != nullptr ? prepared_.data() : NewMainWindow();
    // Ownership moves to main_; otherwise EndProgram() or the destructor would delete the shown
    // window through this pointer.
    prepared_ = nullptr;
    main_->Open();
}

MainWindow* WindowSet::NewMainWindow() {
    auto* window = new MainWindow(services_);
    ConnectMainWindowCommands(*window, *this);
    return window;
}

void WindowSet::PrepareMainWindow() {
    // A repeated Idle keeps the window already prepared.
    if (Main() != nullptr || prepared_ != nullptr) {
        return;
    }
    LoadMousePointers();
    prepared_ = NewMainWindow();
    prepared_->Prepare();
}

void WindowSet::ShowAboutWindow() {
    if (AboutWindow* open = About()) {
        open->raise();
        open->activateWindow();
        return;
    }
    about_ = new AboutWindow();
    connect(about_, &AboutWindow::Dismissed, this, &WindowSet::ShowMainWindow);
    connect(about_, &AboutWindow::Idle, this, &WindowSet::PrepareMainWindow);
    about_->Open();
}

void WindowSet::ShowInstructions() {
    // Parented to the main window so that it stands above it; it is still a window of its own,
    // centred on the screen, and exec() destroys it when it closes.
    instructions_ = new InstructionsWindow(Main());
    instructions_->RunOpeningSteps();
    instructions_->exec();
}

void WindowSet::AboutCommand() {
    ShowInstructions();
    ShowAboutWindow();
}

void WindowSet::EndProgram() {
    if (instructions_ != nullptr) {
        instructions_->close();
    }
    if (about_ != nullptr) {
        about_->close();
    }
    if (main_ != nullptr) {
        main_->close();
    }
    delete prepared_;
    QCoreApplication::quit();
}

}  // namespace tabrino
