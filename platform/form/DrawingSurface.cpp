// The persistent drawing surface of a window's canvas: what is drawn stays in an image of the
// client area's size, painted under the drawn elements.
#include <QGuiApplication>
#include <QPainter>

#include "platform/form/FormCanvas.h"
#include "platform/form/Twips.h"

namespace tabrino {

QImage& FormCanvas::Surface() const {
    if (surface_.isNull()) {
        const qreal ratio = qApp->devicePixelRatio();
        surface_ = QImage(DesignSize() * ratio, QImage::Format_ARGB32_Premultiplied);
        surface_.setDevicePixelRatio(ratio);
        surface_.fill(Qt::transparent);
    }
    return surface_;
}

const QImage& FormCanvas::SurfaceImage() const {
    return Surface();
}

QPainter* FormCanvas::BeginSurface(QPainter& painter) {
    painter.begin(&Surface());
    painter.setPen(Qt::NoPen);
    return &painter;
}

void FormCanvas::Line(int x1, int y1, int x2, int y2, QColor colour) {
    QPainter painter;
    BeginSurface(painter)->setPen(QPen(colour, drawWidth_, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(TwipsToPixels(QPoint(x1, y1)), TwipsToPixels(QPoint(x2, y2)));
    update();
}

void FormCanvas::Box(int x1, int y1, int x2, int y2, QColor colour) {
    QPainter painter;
    BeginSurface(painter)->setPen(
        QPen(colour, drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint a = TwipsToPixels(QPoint(x1, y1));
    const QPoint b = TwipsToPixels(QPoint(x2, y2));
    painter.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
    update();
}

void FormCanvas::FilledBox(int x1, int y1, int x2, int y2, QColor colour) {
    QPainter painter;
    BeginSurface(painter);
    const QPoint a = TwipsToPixels(QPoint(x1, y1));
    const QPoint b = TwipsToPixels(QPoint(x2, y2));
    painter.fillRect(QRect(a, b).normalized(), colour);
    update();
}

}  // namespace tabrino
