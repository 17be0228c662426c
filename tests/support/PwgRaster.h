#pragma once

#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

namespace tabrino::test {

// One page of a PWG raster file (PWG 5102.4) as the printer prints it: its resolution, its size
// in pixels and its pixels, each page as an 8-bit grey picture (0 is full ink).
struct RasterPage {
    int xDpi = 0;
    int yDpi = 0;
    QImage pixels;  // Format_Grayscale8, cupsWidth x cupsHeight
};

// The pages of `file`, or none with `error` telling why: a file that is not PWG raster, a page
// in a colour space other than sgray_8, or lines that do not decode to the page's size.
QList<RasterPage> ReadPwgRaster(const QString& file, QString& error);

// The smallest rectangle holding every pixel of `page` darker than mid-grey; null when the page
// holds no ink at all.
QRect InkBounds(const QImage& page);

// The rows of `page` that hold ink, as bands of adjacent rows (first and last row of each), top
// to bottom: one band for each line of text printed.
QList<QPair<int, int>> InkBands(const QImage& page);

}  // namespace tabrino::test
