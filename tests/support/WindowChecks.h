#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

#include "mainwindow/MainWindow.h"

namespace tabrino::test {

// What the main window shows, as the printing tests check it.
inline bool AllLinesShown(MainWindow& form) {
    for (int i = 0; i < kLineCount; ++i) {
        if (!form.Line(i).Field().isVisibleTo(&form)) {
            return false;
        }
    }
    return true;
}

// The colour a line's field shows behind its text.
inline QColor LineBackground(LabelLine& line) {
    return line.Field().palette().color(QPalette::Base);
}

inline bool Hourglass(MainWindow& form) {
    return form.testAttribute(Qt::WA_SetCursor) && form.cursor().shape() == Qt::WaitCursor;
}

}  // namespace tabrino::test
