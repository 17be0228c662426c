#pragma once

#include <QApplication>
#include <QWidget>

namespace tabrino::test {

// The shown window of type W (the main, About or instructions window), or nullptr: a closed
// window that lingers until its deletion comes round counts as gone, as it does for the user.
template <class W>
W* ShownWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* shown = qobject_cast<W*>(window); shown != nullptr && shown->isVisible()) {
            return shown;
        }
    }
    return nullptr;
}

}  // namespace tabrino::test
