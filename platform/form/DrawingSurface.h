#pragma once

#include <QColor>

namespace tabrino {

// A window's persistent drawing surface: what is drawn here stays until the window is destroyed.
// Coordinates are twips from the client area's top-left corner; the line width is in pixels.
class DrawingSurface {
public:
    virtual ~DrawingSurface() = default;
    virtual int DrawWidth() const = 0;
    virtual void SetDrawWidth(int pixels) = 0;
    virtual void Line(int x1, int y1, int x2, int y2, QColor colour) = 0;
    virtual void Box(int x1, int y1, int x2, int y2, QColor colour) = 0;
    virtual void FilledBox(int x1, int y1, int x2, int y2, QColor colour) = 0;
};

}  // namespace tabrino
