// The persistent drawing surface of a window's canvas: what is drawn stays, painted under the
// drawn elements. It is kept as the strokes drawn, replayed at every paint, rather than as an
// image of the client area: a window draws a few panels, and a full-size image would cost its
// memory and a pass over it in every paint. Past a few hundred strokes they are flattened into
// an image, so that a window that keeps drawing does not slow its paints without end.
#include <QGuiApplication>
#include <QPainter>

#include "platform/form/FormCanvas.h"
#include "platform/form/Twips.h"

namespace tabrino {

namespace {

constexpr size_t kStrokesKept = 256;

}  // namespace

void FormCanvas::DrawStroke(QPainter& painter, const Stroke& stroke) {
    switch (stroke.kind) {
        case Stroke::Kind::Line:
            painter.setPen(QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::SquareCap));
            painter.drawLine(stroke.from, stroke.to);
            break;
        case Stroke::Kind::Box:
            painter.setPen(
                QPen(stroke.colour, stroke.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRect(stroke.from, stroke.to).normalized().adjusted(0, 0, -1, -1));
            break;
        case Stroke::Kind::FilledBox:
            painter.fillRect(QRect(stroke.from, stroke.to).normalized(), stroke.colour);
            break;
    }
}

void FormCanvas::PaintSurface(QPainter& painter) const {
    if (flattened_.isNull() && strokes_.empty()) {
        return;
    }
    painter.save();
    // Nothing drawn reaches past the client area, as on an image of its size.
    painter.setClipRect(QRect(QPoint(0, 0), DesignSize()), Qt::IntersectClip);
    if (!flattened_.isNull()) {
        painter.drawImage(QPoint(0, 0), flattened_);
    }
    for (const Stroke& stroke : strokes_) {
        DrawStroke(painter, stroke);
    }
    painter.restore();
}

QImage FormCanvas::SurfaceImage() const {
    QImage image = flattened_;
    if (image.isNull()) {
        const qreal ratio = qApp->devicePixelRatio();
        image = QImage(DesignSize() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
    }
    QPainter painter(&image);
    for (const Stroke& stroke : strokes_) {
        DrawStroke(painter, stroke);
    }
    return image;
}

void FormCanvas::AddStroke(const Stroke& stroke) {
    if (strokes_.size() >= kStrokesKept) {
        flattened_ = SurfaceImage();
        strokes_.clear();
    }
    strokes_.push_back(stroke);
    update();
}

void FormCanvas::Line(int x1, int y1, int x2, int y2, QColor colour) {
    AddStroke({Stroke::Kind::Line, TwipsToPixels(QPoint(x1, y1)), TwipsToPixels(QPoint(x2, y2)),
               colour, drawWidth_});
}

void FormCanvas::Box(int x1, int y1, int x2, int y2, QColor colour) {
    AddStroke({Stroke::Kind::Box, TwipsToPixels(QPoint(x1, y1)), TwipsToPixels(QPoint(x2, y2)),
               colour, drawWidth_});
}

void FormCanvas::FilledBox(int x1, int y1, int x2, int y2, QColor colour) {
    AddStroke({Stroke::Kind::FilledBox, TwipsToPixels(QPoint(x1, y1)),
               TwipsToPixels(QPoint(x2, y2)), colour, drawWidth_});
}

}  // namespace tabrino
