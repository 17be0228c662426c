#include "app/WindowSet.h"

#include "app/MainWindowCommands.h"
#include "mainwindow/Form1.h"

namespace tabrino {

WindowSet::WindowSet(const Services& services, QObject* parent)
    : QObject(parent), services_(services) {}

void WindowSet::Start() {
    ShowMainWindow();
}

void WindowSet::ShowMainWindow() {
    if (main_ != nullptr) {
        main_->raise();
        main_->activateWindow();
        return;
    }
    main_ = new Form1(services_);
    ConnectMainWindowCommands(*main_);
    main_->Open();
}

}  // namespace tabrino
