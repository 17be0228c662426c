#include "platform/form/Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace tabrino {

namespace {

QPixmap Render(QSvgRenderer& renderer, QSize size, qreal ratio) {
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

}  // namespace

QPixmap RenderArtwork(const QString& resource) {
    // The build renders each picture at 1x and 2x; the one that suits the screen is loaded, and
    // the SVG is drawn only for a picture the build did not render.
    const qreal ratio = qApp->devicePixelRatio();
    if (resource.endsWith(QLatin1String(".svg"))) {
        const QString base = resource.chopped(4);
        QPixmap rendered(base + (ratio > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
        if (!rendered.isNull()) {
            rendered.setDevicePixelRatio(ratio > 1 ? 2 : 1);
            return rendered;
        }
    }
    QSvgRenderer renderer(resource);
    if (!renderer.isValid()) {
        return {};
    }
    return Render(renderer, renderer.defaultSize(), ratio);
}

QIcon ArtworkIcon(const QString& resource) {
    // The build renders the icon at each size the desktop asks for, drawn for small sizes; the
    // SVG is drawn only for an icon the build did not render.
    QIcon icon;
    const QString base = resource.endsWith(QLatin1String(".svg")) ? resource.chopped(4) : resource;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QPixmap rendered(base + QStringLiteral("-%1.png").arg(side));
        if (!rendered.isNull()) {
            icon.addPixmap(rendered);
        }
    }
    if (!icon.isNull()) {
        return icon;
    }
    QSvgRenderer renderer(resource);
    if (renderer.isValid()) {
        for (int side : {16, 32, 48, 64}) {
            icon.addPixmap(Render(renderer, QSize(side, side), 1.0));
        }
    }
    return icon;
}

}  // namespace tabrino
