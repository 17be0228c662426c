#include "auxwindows/InstructionsWindow.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include "auxwindows/InstructionsText.h"
#include "auxwindows/InstructionsWindowDefinition.h"
#include "platform/desktop/Screen.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"

namespace tabrino {

namespace {

bool IsPlainEnter(const QKeyEvent& key) {
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) &&
           (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

InstructionsWindow::InstructionsWindow(QWidget* parent)
    : QDialog(parent),
      canvas_(new FormCanvas(InstructionsWindowDefinition(), this)),
      txtAbout_(canvas_->ControlAs<QPlainTextEdit>("txtAbout")),
      cmdAbout_(canvas_->ControlAs<QPushButton>("cmdAbout")) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmAbt1"));
    setWindowTitle(TranslatedCaption(InstructionsWindowDefinition().caption));
    // A fixed frame with a caption bar and nothing else on it, where the window manager obliges.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(canvas_->DesignSize());
    canvas_->setGeometry(QRect(QPoint(0, 0), canvas_->DesignSize()));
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

QString InstructionsWindow::Text() const {
    QString text = TextBox().toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

bool InstructionsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAbout_ && event->type() == QEvent::KeyPress &&
        IsPlainEnter(*static_cast<QKeyEvent*>(event))) {
        OkButton().click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace tabrino
