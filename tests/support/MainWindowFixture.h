#pragma once

#include <QApplication>
#include <QTest>
#include <memory>

#include "mainwindow/Form1.h"
#include "platform/Bell.h"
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
    explicit MainWindowFixture(Services outside = {}) : services(outside) {
        if (services.bell == nullptr) {
            services.bell = &bell;
        }
        form = new Form1(services);
        form->Open();
        QApplication::setActiveWindow(form);
        (void)QTest::qWaitForWindowActive(form);
    }
    ~MainWindowFixture() { delete form.data(); }

    CountingBell bell;
    Services services;
    QPointer<Form1> form;
};

}  // namespace tabrino::test
