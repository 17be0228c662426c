#pragma once

#include <QString>

namespace tabrino {

class DrawingSurface;

// A control's rectangle in twips.
struct ControlBox {
    int left;
    int top;
    int width;
    int height;
};

// Paints a raised or sunken light-grey panel on a window's persistent surface around the group
// from `first`'s top-left to `second`'s bottom-right corner, `margin` twips outside it. A style
// whose first letter is i (any case) is sunken, every other one raised with a black outline.
// A line width of 0 draws as 1; the surface's line width is put back afterwards.
void DrawFrame3D(DrawingSurface& surface, const ControlBox& first, const ControlBox& second,
                 const QString& style, int margin, int lineWidth);

}  // namespace tabrino
