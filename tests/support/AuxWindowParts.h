#pragma once

#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "auxwindows/AboutWindow.h"
#include "auxwindows/AboutWindowElements.h"
#include "auxwindows/InstructionsWindow.h"
#include "auxwindows/InstructionsWindowElements.h"
#include "platform/form/FormCanvas.h"

namespace tabrino::test {

// The About and instructions windows' parts, found from outside them: the canvas their table
// built, among the window's children, and the elements looked up in it by their table names, as
// the window's own code looks them up.
inline FormCanvas& CanvasOf(const QWidget& window) {
    auto* canvas = window.findChild<FormCanvas*>();
    if (canvas == nullptr) {
        qFatal("window %s holds no canvas", qPrintable(window.objectName()));
    }
    return *canvas;
}
inline AboutWindowElements ElementsOf(const AboutWindow& window) {
    return LookUpAboutWindowElements(CanvasOf(window));
}
inline InstructionsWindowElements ElementsOf(const InstructionsWindow& window) {
    return LookUpInstructionsWindowElements(CanvasOf(window));
}
inline QPushButton& OkButtonOf(const AboutWindow& window) {
    return ElementsOf(window).Command1;
}

// What the instructions window's box shows, with the CR LF line breaks of the program's text
// (the box keeps one break character a line).
inline QString ShownText(const InstructionsWindow& window) {
    QString text = window.TextBox().toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text;
}

}  // namespace tabrino::test
