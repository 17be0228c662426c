#pragma once

#include <QWidget>

#include "mainwindow/Form1.h"

namespace tabrino::test {

// What the main window shows, as the printing tests check it.
inline bool AllLinesShown(Form1& form) {
    for (int i = 0; i < kLineCount; ++i) {
        if (!form.Line(i).IsVisible()) {
            return false;
        }
    }
    return true;
}

inline bool Hourglass(Form1& form) {
    return form.testAttribute(Qt::WA_SetCursor) && form.cursor().shape() == Qt::WaitCursor;
}

}  // namespace tabrino::test
