#include "printing/Prompts.h"

#include <QLineEdit>
#include <QPushButton>

#include "mainwindow/Form1.h"
#include "platform/desktop/Bell.h"
#include "platform/form/CanvasAccessibility.h"
#include "platform/form/FormCanvas.h"

namespace tabrino {

namespace {

constexpr QChar kLineFeed(10);
constexpr QChar kCarriageReturn(13);

DrawnElement& Panel(Form1& form) {
    return form.Element("Label1");
}

DrawnElement& Notice(Form1& form) {
    return form.Element("Image1");
}

// A focused button that gives way would pass the focus on to the line after it in the tab order,
// which would select that line; the focus goes back to the selected line instead.
void KeepSelectedLineOnHiding(Form1& form) {
    for (const char* name : {"cmdFonts", "cmdPrint", "cmdCharmap"}) {
        if (form.Button(name)->hasFocus()) {
            form.Line(form.CurrentLine()).Field().setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void ShowButtons(Form1& form, bool visible) {
    for (const char* name : {"cmdFonts", "cmdPrint", "cmdCharmap"}) {
        form.Button(name)->setVisible(visible);
    }
}

void ShowCurrentFontBox(Form1& form, bool visible) {
    for (const char* name : {"Label3", "Label4", "Label5"}) {
        form.Element(name).SetVisible(visible);
    }
}

}  // namespace

void ShowSetupPrompt(Form1& form) {
    DrawnElement& panel = Panel(form);
    // The paper-size line keeps its three leading blanks.
    panel.SetCaption(QStringLiteral("SET UP THE PRINTER AS FOLLOWS:") + kLineFeed +
                     QStringLiteral("Orientation: Portrait") + kLineFeed +
                     QStringLiteral("   Paper Size: User Defined Size...") + kLineFeed +
                     QStringLiteral("Unit as 0.01 inch") + kLineFeed);
    panel.SetCaption(panel.Caption() + QStringLiteral("Width: 300") + kLineFeed +
                     QStringLiteral("Length: 300") + kLineFeed);
    panel.SetVisible(true);
    AnnounceElement(form.Canvas(), panel);
}

void ShowResetPrompt(Form1& form) {
    DrawnElement& panel = Panel(form);
    // Two empty text lines put the sentence on the panel's third line.
    panel.SetCaption(QString(2, kCarriageReturn) +
                     QStringLiteral("RESET THE PRINTER TO THE NORMAL CONFIGURATION"));
    panel.SetVisible(true);
    AnnounceElement(form.Canvas(), panel);
}

void HidePrompt(Form1& form) {
    Panel(form).SetVisible(false);
}

void ShowEmptyLabelNotice(Form1& form) {
    Notice(form).SetVisible(true);
    if (Bell* bell = form.Outside().bell) {
        bell->Beep();
    }
    // The picture cannot be drawn over the buttons, so they give way while it is up.
    KeepSelectedLineOnHiding(form);
    ShowButtons(form, false);
    ShowCurrentFontBox(form, false);
}

void DismissEmptyLabelNotice(Form1& form) {
    // The Current Font labels kept their content while hidden.
    ShowCurrentFontBox(form, true);
    Notice(form).SetVisible(false);
    ShowButtons(form, true);
}

void ConnectEmptyLabelNotice(Form1& form) {
    QObject::connect(&form.Canvas(), &FormCanvas::DrawnElementClicked, &form,
                     [&form](const QString& name, int /*index*/) {
                         if (name == QLatin1String("Image1")) {
                             DismissEmptyLabelNotice(form);
                         }
                     });
    QObject::connect(&form, &Form1::KeyDownInLine, &form, [&form](int /*index*/) {
        if (Notice(form).IsVisible()) {
            DismissEmptyLabelNotice(form);
        }
    });
}

}  // namespace tabrino
