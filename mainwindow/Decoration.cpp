/*
 * Draws a panel around two controls by filling a rectangle and then laying two light and two dark
 * edges over it. Swapping the edge colours is what makes it look raised or sunken.
 */
#include "mainwindow/Decoration.h"

#include <QColor>

#include "platform/form/DrawingSurface.h"

namespace tabrino {

void DrawFrame3D(DrawingSurface& surface, const ControlBox& first, const ControlBox& second,
                 const QString& style, int margin, int lineWidth) {
    const int savedWidth = surface.DrawWidth();
    surface.SetDrawWidth(lineWidth == 0 ? 1 : lineWidth);

    // The empty check must come first, because at(0) needs at least one character; an empty style
    // therefore gives a raised panel.
    const bool sunken = !style.isEmpty() && style.at(0).toLower() == QLatin1Char('i');
    const int left = first.left - margin;
    const int top = first.top - margin;
    const int right = second.left + second.width + margin;
    const int bottom = second.top + second.height + margin;

    const QColor face(192, 192, 192);
    const QColor white(255, 255, 255);
    const QColor grey(128, 128, 128);
    surface.FilledBox(left, top, right, bottom, face);

    const QColor topLeft = sunken ? grey : white;
    const QColor bottomRight = sunken ? white : grey;
    surface.Line(left, top, right, top, topLeft);
    surface.Line(left, top, left, bottom, topLeft);
    surface.Line(right, top, right, bottom, bottomRight);
    surface.Line(right, bottom, left, bottom, bottomRight);

    // The outline sits unevenly outside the panel: with edges at 100 and 500 it runs from 75 to
    // 510.
    if (!sunken) {
        surface.Box(left - 25, top - 25, right + 10, bottom + 10, QColor(0, 0, 0));
    }
    surface.SetDrawWidth(savedWidth);
}

}  // namespace tabrino
