#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace tabrino {

// A picture from the program's artwork (SVG) at its natural size, sharp on the current screen:
// the picture the build rendered from it; a null pixmap for one the build did not render. Where
// the picture has a drawing in the language of the program's texts (the loaded translation's),
// that drawing: ":/artwork/de/about-picture.svg" for ":/artwork/about-picture.svg" in German.
QPixmap RenderArtwork(const QString& resource);
// A window icon from an artwork resource: the pictures the build rendered from it at each icon
// size; a null icon where there are none.
QIcon ArtworkIcon(const QString& resource);

}  // namespace tabrino
