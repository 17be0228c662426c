#pragma once

#include <QObject>
#include <QPointer>

#include "mainwindow/Form1.h"
#include "platform/Services.h"

namespace tabrino {

// The program's windows: which one comes first and how they open each other.
class WindowSet : public QObject {
    Q_OBJECT
public:
    explicit WindowSet(const Services& services, QObject* parent = nullptr);

    void Start();
    Form1* MainWindow() const { return main_; }
    // Creates and opens the main window, or brings the open one to the front.
    void ShowMainWindow();

private:
    Services services_;
    QPointer<Form1> main_;
};

}  // namespace tabrino
