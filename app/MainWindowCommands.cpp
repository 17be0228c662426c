#include "app/MainWindowCommands.h"

#include <QAction>
#include <QPushButton>

#include "app/WindowSet.h"
#include "fonts/ChooseLineFont.h"
#include "mainwindow/CharacterMap.h"
#include "mainwindow/EditCommands.h"
#include "mainwindow/Form1.h"
#include "platform/desktop/Bell.h"
#include "platform/SystemImports.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "printing/Prompts.h"

namespace tabrino {

namespace {

void SetFonts(Form1& form) {
    ChooseLineFont(form, form.CurrentLine());
}

void EditMenu(Form1& form, int index) {
    if (form.Outside().clipboard != nullptr) {
        EditCommand(form, *form.Outside().clipboard, index);
    }
}

void CharacterMap(Form1& form) {
    const Services& outside = form.Outside();
    if (outside.processes != nullptr && outside.bell != nullptr) {
        StartCharacterMap(*outside.processes, *outside.bell);
    } else if (outside.bell != nullptr) {
        outside.bell->Beep();
    }
}

}  // namespace

void ConnectMainWindowCommands(Form1& form, WindowSet& windows) {
    QObject::connect(form.MenuItem("mnuNew"), &QAction::triggered, &form, [&form] { form.New(); });
    QObject::connect(form.MenuItem("mnuAbout"), &QAction::triggered, &form,
                     [&windows] { windows.AboutCommand(); });
    QObject::connect(form.Button("cmdFonts"), &QPushButton::clicked, &form,
                     [&form] { SetFonts(form); });
    QObject::connect(form.MenuItem("mnuSetFonts"), &QAction::triggered, &form,
                     [&form] { SetFonts(form); });
    for (int index = kEditCut; index <= kEditPaste; ++index) {
        QObject::connect(form.MenuItem("mnuEditItem", index), &QAction::triggered, &form,
                         [&form, index] { EditMenu(form, index); });
    }
    QObject::connect(form.Button("cmdCharmap"), &QPushButton::clicked, &form,
                     [&form] { CharacterMap(form); });
    QObject::connect(form.MenuItem("mnuCharMap"), &QAction::triggered, &form,
                     [&form] { CharacterMap(form); });
    QObject::connect(form.MenuItem("mnuConfig"), &QAction::triggered, &form,
                     [&form] { ConfigurePrinter(&form, form.Outside()); });
    QObject::connect(form.Button("cmdPrint"), &QPushButton::clicked, &form,
                     [&form] { PrintLabel(form); });
    QObject::connect(form.MenuItem("mnuPrint"), &QAction::triggered, &form,
                     [&form] { PrintLabel(form); });
    QObject::connect(form.MenuItem("mnuExit"), &QAction::triggered, &form,
                     [&form, &windows] { Exit(form, [&windows] { windows.EndProgram(); }); });
    ConnectEmptyLabelNotice(form);
}

}  // namespace tabrino
