/*
 * Fills and runs the instructions dialog: the constructor builds the form and connects OK to
 * close, and RunOpeningSteps then centres the window and loads the text. An event filter on the
 * text box turns plain Enter into a click on OK, so both ways of confirming end in the same close.
 */
#include "auxwindows/InstructionsWindow.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "auxwindows/InstructionsText.h"
#include "auxwindows/InstructionsWindowDefinition.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/FormHost.h"
#include "platform/form/FormStyle.h"
#include "platform/form/Screen.h"

namespace tabrino {

namespace {

// Enter on the numeric keypad carries KeypadModifier, so that one is ignored; with Shift, Ctrl or
// Alt held the key is not plain and goes on to the text box.
bool IsPlainEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : QDialog(parent),
      canvas_(&HostForm(*this, InstructionsWindowDefinition())),
      elements_(LookUpInstructionsWindowElements(*canvas_)) {
    connect(&OkButton(), &QPushButton::clicked, this, &QWidget::close);
    // A several-line box would take Enter for a new line; in this window Enter means OK.
    TextBox().installEventFilter(this);
}

InstructionsWindow::~InstructionsWindow() = default;

void InstructionsWindow::RunOpeningSteps() {
    RunOpeningSteps(ScreenSizeTwips());
}

void InstructionsWindow::RunOpeningSteps(QSize screenTwips) {
    CentreOnScreen(*this, screenTwips);
    TextBox().setPlainText(NormaliseLineBreaks(InstructionsText()));
    TextBox().setFocus(Qt::OtherFocusReason);
}

bool InstructionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &elements_.txtAbout && event->type() == QEvent::KeyPress &&
        IsPlainEnter(*static_cast<QKeyEvent*>(event))) {
        OkButton().click();
        // Returning true stops the event here, so the text box never sees this Enter.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tabrino
