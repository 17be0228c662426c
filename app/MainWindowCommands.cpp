#include "app/MainWindowCommands.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include "mainwindow/Form1.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "printing/Prompts.h"

namespace tabrino {

namespace {

// How Exit ends the program: every window closes, then the event loop stops.
void EndTheProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace

void ConnectMainWindowCommands(Form1& form) {
    QObject::connect(form.MenuItem("mnuNew"), &QAction::triggered, &form, [&form] { form.New(); });
    QObject::connect(form.Button("cmdPrint"), &QPushButton::clicked, &form,
                     [&form] { PrintLabel(form); });
    QObject::connect(form.MenuItem("mnuPrint"), &QAction::triggered, &form,
                     [&form] { PrintLabel(form); });
    QObject::connect(form.MenuItem("mnuExit"), &QAction::triggered, &form,
                     [&form] { Exit(form, EndTheProgram); });
    ConnectEmptyLabelNotice(form);
}

}  // namespace tabrino
