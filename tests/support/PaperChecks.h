#pragma once

#include <QtTest>

#include "support/EverywherePrinter.h"
#include "support/PwgRaster.h"

namespace tabrino::test {

inline QString Describe(const QRect& r) {
    return QStringLiteral("(%1, %2)-(%3, %4)")
        .arg(r.left())
        .arg(r.top())
        .arg(r.right())
        .arg(r.bottom());
}

// The raster `document` the label printer (EverywherePrinter::LabelPrinter) received for one
// label of eight lines: one page of `pixels` at its resolution, every line's ink inside the
// printer's quarter-inch margins, the first line at the printable area's corner (its first
// glyph within a sixth of an inch down and a twelfth across) and all eight lines there, one
// under the other.
inline void VerifyEightLinesInsideTheMargins(const QString& document, const QSize& pixels) {
    constexpr int dpi = EverywherePrinter::kLabelPrinterDpi;
    constexpr int margin = dpi / 4;
    QString error;
    const QList<RasterPage> pages = ReadPwgRaster(document, error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages.size(), 1);
    const RasterPage& page = pages.constFirst();
    QCOMPARE(page.xDpi, dpi);
    QCOMPARE(page.yDpi, dpi);
    QCOMPARE(page.pixels.size(), pixels);

    const QRect printable(QPoint(margin, margin), pixels - QSize(2 * margin, 2 * margin));
    const QRect ink = InkBounds(page.pixels);
    QVERIFY2(!ink.isNull(), "the page holds no ink");
    QVERIFY2(printable.contains(ink),
             qPrintable(QStringLiteral("ink %1 outside the printable area %2")
                            .arg(Describe(ink), Describe(printable))));
    QVERIFY2(ink.top() < margin + dpi / 6 && ink.left() < margin + dpi / 12,
             qPrintable(QStringLiteral("the first line starts at %1, not at the printable "
                                       "area's corner %2")
                            .arg(Describe(ink), Describe(printable))));
    QCOMPARE(InkBands(page.pixels).size(), 8);
}

}  // namespace tabrino::test
