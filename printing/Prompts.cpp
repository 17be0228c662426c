#include "printing/Prompts.h"

#include <QCoreApplication>

#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "mainwindow/MainWindow.h"
#include "platform/Desktop.h"
#include "platform/form/CanvasAccessibility.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"

namespace tabrino {

namespace {

constexpr QChar kLineFeed(10);
constexpr QChar kCarriageReturn(13);

DrawnElement& Panel(MainWindow& form) {
    return form.Elements().messagePanel;
}

DrawnElement& Notice(MainWindow& form) {
    return form.Elements().emptyLabelNotice;
}

std::array<QPushButton*, 3> Buttons(MainWindow& form) {
    const MainWindowElements& e = form.Elements();
    return {&e.cmdFonts, &e.cmdPrint, &e.cmdCharmap};
}

// A focused button that gives way would pass the focus on to the line after it in the tab order,
// which would select that line; the focus goes back to the selected line instead.
void KeepSelectedLineOnHiding(MainWindow& form) {
    for (QPushButton* button : Buttons(form)) {
        if (button->hasFocus()) {
            form.Line(form.CurrentLine()).Field().setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ShowButtons(MainWindow& form, bool visible) {
    for (QPushButton* button : Buttons(form)) {
        button->setVisible(visible);
    }
}

void ShowCurrentFontBox(MainWindow& form, bool visible) {
    const MainWindowElements& e = form.Elements();
    for (DrawnElement* label : {&e.fontSample, &e.fontDescription, &e.fontCaption}) {
        label->SetVisible(visible);
    }
}

}  // namespace

void ShowSetupPrompt(MainWindow& form) {
    DrawnElement& panel = Panel(form);
    // The paper-size line keeps its three leading blanks.
    // The field names are the set-up dialog's own labels: a translation names them as the
    // dialog's translation does.
    panel.SetCaption(
        QCoreApplication::translate("tabrino::Prompts", "SET UP THE PRINTER AS FOLLOWS:") +
        kLineFeed + QCoreApplication::translate("tabrino::Prompts", "Orientation: Portrait") +
        kLineFeed +
        QCoreApplication::translate("tabrino::Prompts", "   Paper Size: User Defined Size...") +
        kLineFeed + QCoreApplication::translate("tabrino::Prompts", "Unit as 0.01 inch") +
        kLineFeed);
    panel.SetCaption(panel.Caption() +
                     QCoreApplication::translate("tabrino::Prompts", "Width: 300") + kLineFeed +
                     QCoreApplication::translate("tabrino::Prompts", "Length: 300") + kLineFeed);
    panel.SetVisible(true);
    AnnounceElement(form.Canvas(), panel);
}

void ShowResetPrompt(MainWindow& form) {
    DrawnElement& panel = Panel(form);
    // Two empty text lines put the sentence on the panel's third line.
    panel.SetCaption(QString(2, kCarriageReturn) +
                     QCoreApplication::translate("tabrino::Prompts",
                                                 "RESET THE PRINTER TO THE NORMAL CONFIGURATION"));
    panel.SetVisible(true);
    AnnounceElement(form.Canvas(), panel);
}

void HidePrompt(MainWindow& form) {
    Panel(form).SetVisible(false);
}

SetupInstructions PromptShown(MainWindow& form) {
    const DrawnElement& panel = Panel(form);
    if (!panel.IsVisible()) {
        return {};
    }
    const QRect onCanvas = panel.PixelRect();
    return {.text = NormaliseLineBreaks(panel.Caption()).trimmed(),
            .where = QRect(form.Canvas().mapTo(&form, onCanvas.topLeft()), onCanvas.size())};
}

void ShowEmptyLabelNotice(MainWindow& form) {
    Notice(form).SetVisible(true);
    AnnounceElement(form.Canvas(), Notice(form));
    form.Outside().bell.Beep();
    // The picture cannot be drawn over the buttons, so they give way while it is up.
    KeepSelectedLineOnHiding(form);
    ShowButtons(form, false);
    ShowCurrentFontBox(form, false);
}

void DismissEmptyLabelNotice(MainWindow& form) {
    // The Current Font labels kept their content while hidden.
    ShowCurrentFontBox(form, true);
    Notice(form).SetVisible(false);
    ShowButtons(form, true);
}

void ConnectEmptyLabelNotice(MainWindow& form) {
    QObject::connect(&form.Canvas(), &FormCanvas::DrawnElementClicked, &form,
                     [&form](const DrawnElement* clicked) {
                         if (clicked == &Notice(form)) {
                             DismissEmptyLabelNotice(form);
                         }
                     });
    QObject::connect(&form, &MainWindow::KeyDownInLine, &form, [&form](int /*index*/) {
        if (Notice(form).IsVisible()) {
            DismissEmptyLabelNotice(form);
        }
    });
}

}  // namespace tabrino
