#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "app/MainWindowCommands.h"
#include "app/WindowSet.h"
#include "mainwindow/Form1.h"
#include "platform/desktop/Bell.h"
#include "platform/Services.h"

namespace tabrino::test {

// A bell that counts instead of sounding.
class CountingBell : public Bell {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// A main window opened as the program opens it, with doubles for the outside services.
struct MainWindowFixture {
    explicit MainWindowFixture(Services outside = {}) : services(WithBell(outside, bell)) {
        form = new Form1(services);
        form->Open();
        QApplication::setActiveWindow(form);
        (void)QTest::qWaitForWindowActive(form);
    }
    ~MainWindowFixture() { delete form.data(); }

    // Connects the buttons and menu items to their commands, as the program does.
    void ConnectCommands() { ConnectMainWindowCommands(*form, windows); }

    static Services WithBell(Services outside, Bell& bell) {
        if (outside.bell == nullptr) {
            outside.bell = &bell;
        }
        return outside;
    }

    CountingBell bell;
    Services services;
    WindowSet windows{services};
    QPointer<Form1> form;
};

}  // namespace tabrino::test
