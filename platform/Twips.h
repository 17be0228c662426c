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

inline int TwipsToPixels(int twips) {
    return qRound(static_cast<double>(twips) / kTwipsPerPixel);
}
inline double TwipsToPixelsF(double twips) {
    return twips / kTwipsPerPixel;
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
// Edges are rounded one by one, so neighbouring elements that meet in twips meet in pixels too.
inline QRect TwipsRectToPixels(int left, int top, int width, int height) {
    const int x1 = TwipsToPixels(left);
    const int y1 = TwipsToPixels(top);
    return {x1, y1, TwipsToPixels(left + width) - x1, TwipsToPixels(top + height) - y1};
}

}  // namespace tabrino
