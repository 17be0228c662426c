#pragma once

#include <QDialog>
#include <QSize>

#include "auxwindows/InstructionsWindowElements.h"

namespace tabrino {

// The instructions window `frmAbt1`: the program's help text in one scrollable box and an OK
// button. It holds nothing between openings; closing it destroys it.
class InstructionsWindow : public QDialog {
    Q_OBJECT
public:
    explicit InstructionsWindow(QWidget* parent = nullptr);
    ~InstructionsWindow() override;

    // The opening steps, before the window is first drawn: centre it on the screen, then build
    // the instructions text and put it into the box in place of whatever the box held. The
    // caller then shows the window, modally (exec) or not.
    void RunOpeningSteps();
    void RunOpeningSteps(QSize screenTwips);

    QPlainTextEdit& TextBox() const { return elements_.txtAbout; }
    QPushButton& OkButton() const { return elements_.cmdAbout; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FormCanvas* canvas_;
    InstructionsWindowElements elements_;
};

}  // namespace tabrino
