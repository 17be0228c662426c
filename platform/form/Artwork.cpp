#include "platform/form/Artwork.h"

#include <QGuiApplication>

namespace tabrino {

QPixmap RenderArtwork(const QString& resource) {
    // The build renders each picture at 1x and 2x, so no SVG is drawn while the program runs:
    // the one that suits the screen is loaded.
    const qreal ratio = qApp->devicePixelRatio();
    const QString base = resource.endsWith(QLatin1String(".svg")) ? resource.chopped(4) : resource;
    QPixmap rendered(base + (ratio > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    if (!rendered.isNull()) {
        rendered.setDevicePixelRatio(ratio > 1 ? 2 : 1);
    }
    return rendered;
}

QIcon ArtworkIcon(const QString& resource) {
    // The build renders the icon at each size the desktop asks for, drawn for small sizes.
    QIcon icon;
    const QString base = resource.endsWith(QLatin1String(".svg")) ? resource.chopped(4) : resource;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QPixmap rendered(base + QStringLiteral("-%1.png").arg(side));
        if (!rendered.isNull()) {
            icon.addPixmap(rendered);
        }
    }
    return icon;
}

}  // namespace tabrino
