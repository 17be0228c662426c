#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "platform/form/DrawnElement.h"
#include "platform/form/FormCanvas.h"

namespace tabrino::test {

// The colour painted in `area` (widget pixels) of `image` that stands farthest from `ground`:
// for text or a line drawn on that ground, its ink where it covers whole pixels. What the user
// sees, where the element's own colour fields would say only what the code meant to paint.
inline QColor InkOn(const QImage& image, QRect area, QColor ground) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio),
                       qRound(area.width() * ratio), qRound(area.height() * ratio));
    auto distance = [&ground](QColor c) {
        const int r = c.red() - ground.red();
        const int g = c.green() - ground.green();
        const int b = c.blue() - ground.blue();
        return r * r + g * g + b * b;
    };
    QColor ink = ground;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (distance(seen) > distance(ink)) {
                ink = seen;
            }
        }
    }
    return ink;
}

// The canvas as it paints itself now, at four device pixels to each of its pixels: so fine that
// the strokes of small text cover whole device pixels, and show their ink unblended.
inline QImage PaintedFinely(FormCanvas& canvas) {
    constexpr int kRatio = 4;
    QImage image(canvas.size() * kRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(kRatio);
    image.fill(Qt::transparent);
    canvas.render(&image);
    return image;
}

// The ink of a drawn element's text as its canvas paints it now, on the element's own ground:
// read inside its box, clear of a border and of the edges of neighbours that overlap it.
inline QColor InkOf(FormCanvas& canvas, const DrawnElement& element) {
    return InkOn(PaintedFinely(canvas), element.PixelRect().adjusted(3, 3, -3, -3),
                 element.BackColour());
}

}  // namespace tabrino::test
