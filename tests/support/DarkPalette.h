#pragma once

#include <QColor>
#include <QPalette>

namespace tabrino::test {

// The colours of a dark desktop scheme: light text on dark grounds.
inline const QColor kDarkWindow(45, 45, 45);
inline const QColor kDarkBase(30, 30, 30);
inline const QColor kLightText(235, 235, 235);

// A desktop palette with light text on dark grounds, as a dark colour scheme sets it.
inline QPalette DarkPalette() {
    QPalette dark(kDarkWindow);
    dark.setColor(QPalette::Window, kDarkWindow);
    dark.setColor(QPalette::WindowText, kLightText);
    dark.setColor(QPalette::Base, kDarkBase);
    dark.setColor(QPalette::AlternateBase, kDarkWindow);
    dark.setColor(QPalette::Text, kLightText);
    dark.setColor(QPalette::Button, kDarkWindow);
    dark.setColor(QPalette::ButtonText, kLightText);
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

}  // namespace tabrino::test
