#pragma once

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QtGlobal>

namespace tabrino {

// All window geometry is kept in twips (1/1440 inch). Qt works in logical pixels of 96 dpi, and
// the device-pixel ratio takes care of screens with more dots than that.
inline constexpr int kTwipsPerPixel = 15;

// A twip position falls in the pixel that holds it, so an edge a fraction of a pixel away from
// another lands on the next pixel, not on the same one.
inline int TwipsToPixels(int twips) {
    return twips >= 0 ? twips / kTwipsPerPixel : -((-twips + kTwipsPerPixel - 1) / kTwipsPerPixel);
}
inline int PixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

inline QPoint TwipsToPixels(QPoint twips) {
    return {TwipsToPixels(twips.x()), TwipsToPixels(twips.y())};
}
inline QSize TwipsToPixels(QSize twips) {
    return {TwipsToPixels(twips.width()), TwipsToPixels(twips.height())};
}
// Edges are converted one by one, so neighbouring elements that meet in twips meet in pixels too.
inline QRect TwipsRectToPixels(int left, int top, int width, int height) {
    const int x1 = TwipsToPixels(left);
    const int y1 = TwipsToPixels(top);
    return {x1, y1, TwipsToPixels(left + width) - x1, TwipsToPixels(top + height) - y1};
}

}  // namespace tabrino
