#include "platform/print/LabelRenderer.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QtMath>

#include "platform/print/PrintUnits.h"

namespace tabrino {

namespace {

constexpr float kSmallestSize = 1.0F;
const QColor kUnprintableBand(208, 208, 208);

QFont FontOf(const PrintedLine& line) {
    QFont font(line.face);
    font.setPointSizeF(line.size >= kSmallestSize ? line.size : kSmallestSize);
    font.setBold(line.bold);
    font.setItalic(line.italic);
    font.setUnderline(line.underline);
    // Unhinted outlines place text alike at every resolution, on paper and on screen.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The band along the paper's edges that the printer cannot reach, in grey, so that the picture
// shows which part of a line would be lost there. Only the picture has it: the paper has it
// already.
void PaintUnprintableBand(QPainter& painter, const PrintTarget& target, double scale) {
    const QSizeF points = PageSizeInPoints(target);
    const QRectF page(0, 0, points.width() * scale, points.height() * scale);
    const QMarginsF& m = target.margins;
    const QRectF printable =
        page.adjusted(m.left() * scale, m.top() * scale, -m.right() * scale, -m.bottom() * scale);
    if (printable == page) {
        return;
    }
    QPainterPath band;
    band.setFillRule(Qt::OddEvenFill);
    band.addRect(page);
    if (printable.isValid()) {
        band.addRect(printable);
    }
    painter.fillPath(band, kUnprintableBand);
}

}  // namespace

void PaintLabel(QPainter& painter, const LabelPage& page, QPointF origin) {
    QPaintDevice* device = painter.device();
    const double scale = device->logicalDpiY() / kPointsPerInch;
    const double x = origin.x() * device->logicalDpiX() / kPointsPerInch;
    double y = origin.y() * scale;
    for (const PrintedLine& line : page) {
        const QFont font = FontOf(line);
        // Measured on the device itself, at its resolution.
        const QFontMetricsF metrics(font, device);
        if (!line.text.isEmpty()) {
            painter.setFont(font);
            painter.setPen(line.colour);
            // Drawn at a point, not into a box: nothing wraps.
            painter.drawText(QPointF(x, y + metrics.ascent()), line.text);
        }
        y += metrics.height();
    }
}

QSizeF PageSizeInPoints(const PrintTarget& target) {
    const QSizeF size = target.pageSize.size(QPageSize::Point);
    return target.orientation == QPageLayout::Landscape ? size.transposed() : size;
}

QByteArray RenderLabelPdf(const PrintTarget& target, const LabelPage& page) {
    if (!target.pageSize.isValid()) {
        return {};
    }
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(QStringLiteral("Tabrino label"));
        writer.setCreator(QStringLiteral("Tabrino"));
        // No margins of the writer's own: the painter starts at the paper's corner and the
        // printer's margins are placed by PaintLabel.
        if (!writer.setPageLayout(
                QPageLayout(target.pageSize, target.orientation, QMarginsF(0, 0, 0, 0)))) {
            return {};
        }
        QPainter painter;
        if (!painter.begin(&writer)) {
            return {};
        }
        PaintLabel(painter, page, QPointF(target.margins.left(), target.margins.top()));
        if (!painter.end()) {
            return {};
        }
    }
    return pdf;
}

QImage RenderLabelPicture(const PrintTarget& target, const LabelPage& page, int dpi) {
    const QSizeF points = PageSizeInPoints(target);
    const double scale = dpi / kPointsPerInch;
    QImage picture(qMax(1, qCeil(points.width() * scale)), qMax(1, qCeil(points.height() * scale)),
                   QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dpi / kMetresPerInch);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintUnprintableBand(painter, target, scale);
    PaintLabel(painter, page, QPointF(target.margins.left(), target.margins.top()));
    return picture;
}

}  // namespace tabrino
