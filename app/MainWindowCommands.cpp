/*
 * Ties the main window's buttons and menu items to the functions that do the work, so that a
 * button and its menu twin run the same command. Commands reach the desktop services through the
 * form's Outside(), while About and Exit go to the window set. WindowSet::ShowMainWindow calls
 * this once for each new form, before opening it; a second call would run the commands twice.
 */
#include "app/MainWindowCommands.h"

#include <QAction>
#include <QPushButton>

#include "app/WindowSet.h"
#include "fonts/ChooseLineFont.h"
#include "mainwindow/CharacterMap.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/MainWindow.h"
#include "platform/SystemImports.h"
#include "platform/desktop/Bell.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "printing/Prompts.h"

namespace tabrino {

namespace {

void SetFonts(MainWindow& form) {
    ChooseLineFont(form, form.CurrentLine());
}

void EditMenu(MainWindow& form, int index) {
    EditCommand(form, form.Outside().clipboard, index);
}

void CharacterMap(MainWindow& form) {
    const Services& outside = form.Outside();
    StartCharacterMap(outside.processes, outside.bell, outside.messages, &form);
}

}  // namespace

void ConnectMainWindowCommands(MainWindow& form, WindowSet& windows) {
    // With the form as context, Qt drops these connections when it is destroyed; the window set is
    // held by reference and must outlive them.
    const MainWindowElements& e = form.Elements();
    QObject::connect(&e.mnuNew, &QAction::triggered, &form, [&form] { form.New(); });
    QObject::connect(&e.mnuAbout, &QAction::triggered, &form,
                     [&windows] { windows.AboutCommand(); });
    QObject::connect(&e.cmdFonts, &QPushButton::clicked, &form, [&form] { SetFonts(form); });
    QObject::connect(&e.mnuSetFonts, &QAction::triggered, &form, [&form] { SetFonts(form); });
    // The index is both the place in mnuEditItem and the command given to EditCommand; it is
    // captured by value because the loop changes it.
    for (int index = kEditCut; index <= kEditPaste; ++index) {
        QObject::connect(&e.mnuEditItem[static_cast<size_t>(index)], &QAction::triggered, &form,
                         [&form, index] { EditMenu(form, index); });
    }
    QObject::connect(&e.cmdCharmap, &QPushButton::clicked, &form, [&form] { CharacterMap(form); });
    QObject::connect(&e.mnuCharMap, &QAction::triggered, &form, [&form] { CharacterMap(form); });
    QObject::connect(&e.mnuConfig, &QAction::triggered, &form,
                     [&form] { ConfigurePrinter(&form, form.Outside()); });
    QObject::connect(&e.cmdPrint, &QPushButton::clicked, &form, [&form] { PrintLabel(form); });
    QObject::connect(&e.mnuPrint, &QAction::triggered, &form, [&form] { PrintLabel(form); });
    // EndProgram is passed as a callback, so it runs only if Exit calls it.
    QObject::connect(&e.mnuExit, &QAction::triggered, &form,
                     [&form, &windows] { Exit(form, [&windows] { windows.EndProgram(); }); });
    ConnectEmptyLabelNotice(form);
}

}  // namespace tabrino
