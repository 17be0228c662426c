#pragma once

#include <QApplication>
#include <QTest>
#include <functional>
#include <memory>

#include "app/MainWindowCommands.h"
#include "app/WindowSet.h"
#include "mainwindow/MainWindow.h"
#include "platform/Services.h"
#include "support/TestServices.h"

namespace tabrino::test {

// A main window opened as the program opens it, with doubles for the outside services.
struct MainWindowFixture {
    // The quiet services of TestServices, with the doubles that `with` hands in.
    explicit MainWindowFixture(const std::function<void(TestServices&)>& with = {})
        : services(Configured(quiet, with)) {
        Open();
    }
    // The services of `base`, with the doubles that `with` hands in.
    explicit MainWindowFixture(const Services& base,
                               const std::function<void(TestServices&)>& with = {})
        : quiet(base), services(Configured(quiet, with)) {
        Open();
    }
    ~MainWindowFixture() { delete form.data(); }
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    // Connects the buttons and menu items to their commands, as the program does.
    void ConnectCommands() { ConnectMainWindowCommands(*form, windows); }

    TestServices quiet;
    CountingBell& bell = quiet.bell;  // the bell, unless `with` or `base` gave another
    Services services;
    WindowSet windows{services};
    QPointer<MainWindow> form;

private:
    static Services Configured(TestServices& quiet,
                               const std::function<void(TestServices&)>& with) {
        if (with) {
            with(quiet);
        }
        return quiet.Services();
    }

    void Open() {
        form = new MainWindow(services);
        form->Open();
        QApplication::setActiveWindow(form);
        (void)QTest::qWaitForWindowActive(form);
    }
};

}  // namespace tabrino::test
