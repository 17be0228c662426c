#pragma once

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSizeF>

#include "platform/LabelPrinting.h"

class QPainter;

namespace tabrino {

// The one drawing of a label, for the paper and for the Print dialog's picture of it alike, so
// that the picture cannot drift from what prints.
//
// Paints the lines on `painter` one below the other, the first with its top-left corner at
// `origin` (in points from the page's corner): each at the left edge, in its own face, size,
// style and colour, moved down by its own font's line height. An empty line still takes its
// line. Nothing wraps or cuts a line: what does not fit is lost at the page edge. Works on any
// device; sizes follow the device's resolution.
void PaintLabel(QPainter& painter, const LabelPage& page, QPointF origin);

// The target's page size in points, turned to its orientation.
QSizeF PageSizeInPoints(const PrintTarget& target);

// The label as a PDF of one page at the target's size and orientation, with real text in
// subset-embedded fonts, the lines starting inside the target's margins. Empty when the target
// has no valid page size or the document cannot be made.
QByteArray RenderLabelPdf(const PrintTarget& target, const LabelPage& page);

// The same page as a picture at `dpi` dots per inch (whole numbers: a picture keeps its
// resolution as one), white paper with the lines on it, and in grey under them the band along
// the edges that the printer cannot print (the target's margins).
QImage RenderLabelPicture(const PrintTarget& target, const LabelPage& page, int dpi);

}  // namespace tabrino
