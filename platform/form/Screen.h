#pragma once

#include <QPoint>
#include <QSize>

class QWidget;

namespace tabrino {

// The screen's usable size in twips (the primary screen's available geometry).
QSize ScreenSizeTwips();

// Where a window of the given outer size (twips) stands when centred on a screen of the given
// size; not clamped, so a window larger than the screen gets a negative position.
QPoint CentredPosition(QSize screenTwips, QSize windowTwips);

// Moves a top-level window to the middle of the screen, frame included.
void CentreOnScreen(QWidget& window, QSize screenTwips);
void CentreOnScreen(QWidget& window);

// The mouse pointer a window shows over itself, by its codes.
enum class Pointer {
    Default = 0,     // the window's own pointer
    Hourglass = 11,  // work under way
};
void SetMousePointer(QWidget& window, Pointer code);
// Has the windowing system load the pointers the windows show (the hourglass, the text caret,
// the arrow), each read from the pointer theme on its first use, so that the first window to
// show one later gets it at once. Shows nothing.
void LoadMousePointers();

}  // namespace tabrino
