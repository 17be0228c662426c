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

// Mouse pointer codes as the windows use them: 11 hourglass, 0 the window's default.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerHourglass = 11;
void SetMousePointer(QWidget& window, int code);

}  // namespace tabrino
