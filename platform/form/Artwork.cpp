#include "platform/form/Artwork.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QResource>
#include <QtEndian>
#include <memory>
#include <utility>

namespace tabrino {

namespace {

// The header the build writes before a picture's pixels: "TBPX", width, height, QImage format.
constexpr qsizetype kHeaderBytes = 16;

QString BaseName(const QString& resource) {
    return resource.endsWith(QLatin1String(".svg")) ? resource.chopped(4) : resource;
}

// The language the program's texts are in, as its translation names it ("de"), or "en" when no
// translation is loaded. The translation carries it, so a picture with words follows the texts
// whichever way the language was chosen, and nothing else has to hand it down.
QString TextLanguage() {
    //: The language code of this translation, as in its file name (tabrino_de.ts: "de"). It
    //: names the folder of the pictures drawn with this language's words (artwork/de/).
    return QCoreApplication::translate("tabrino::Artwork", "en");
}

// `base` ("/artwork/about-picture") in the folder of `language`: "/artwork/de/about-picture".
QString InLanguage(const QString& base, const QString& language) {
    const qsizetype cut = base.lastIndexOf(QLatin1Char('/')) + 1;
    return base.left(cut) + language + QLatin1Char('/') + base.mid(cut);
}

// A picture the build baked into ready pixels (`path`, a resource), in the format a raster
// pixmap keeps, so that it is shown without decoding; a null image where there is none.
QImage BakedPixels(const QString& path) {
    const QResource resource(path);
    if (!resource.isValid()) {
        return {};
    }
    auto bytes = std::make_unique<QByteArray>(resource.uncompressedData());
    if (bytes->size() < kHeaderBytes || !bytes->startsWith("TBPX")) {
        return {};
    }
    const char* header = bytes->constData();
    const auto width = qFromLittleEndian<quint32>(header + 4);
    const auto height = qFromLittleEndian<quint32>(header + 8);
    const auto format = static_cast<QImage::Format>(qFromLittleEndian<quint32>(header + 12));
    const bool known =
        format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
    if (!known || width == 0 || height == 0 || width > 16384 || height > 16384 ||
        bytes->size() != kHeaderBytes + qsizetype(width) * height * 4) {
        return {};
    }
    // An uncompressed resource is painted from where it lies in the program's file, which needs
    // its rows to start on 4-byte boundaries; elsewhere it is copied.
    if (reinterpret_cast<quintptr>(bytes->constData()) % 4 != 0) {
        *bytes = QByteArray(bytes->constData(), bytes->size());
    }
    const auto* pixels = reinterpret_cast<const uchar*>(bytes->constData() + kHeaderBytes);
    // The image paints straight from the bytes, which it keeps until it goes.
    QByteArray* kept = bytes.release();
    return QImage(
        pixels, int(width), int(height), qsizetype(width) * 4, format,
        [](void* data) { delete static_cast<QByteArray*>(data); }, kept);
}

}  // namespace

QPixmap RenderArtwork(const QString& resource) {
    // The build renders each picture at 1x and 2x, so no SVG is drawn while the program runs:
    // the one that suits the screen is loaded.
    const qreal ratio = qApp->devicePixelRatio();
    const QString suffix = ratio > 1 ? QStringLiteral("@2x.pixels") : QStringLiteral(".pixels");
    // A picture with words has a drawing in each translated language; one without has only the
    // English drawing, which every language shows.
    const QString base = BaseName(resource);
    const QString language = TextLanguage();
    QImage pixels;
    if (language != QLatin1String("en") && !language.isEmpty()) {
        pixels = BakedPixels(InLanguage(base, language) + suffix);
    }
    if (pixels.isNull()) {
        pixels = BakedPixels(base + suffix);
    }
    QPixmap rendered = QPixmap::fromImage(std::move(pixels));
    if (!rendered.isNull()) {
        rendered.setDevicePixelRatio(ratio > 1 ? 2 : 1);
    }
    return rendered;
}

QIcon ArtworkIcon(const QString& resource) {
    // The build renders the icon at each size the desktop asks for, drawn for small sizes.
    QIcon icon;
    const QString base = BaseName(resource);
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QPixmap rendered =
            QPixmap::fromImage(BakedPixels(base + QStringLiteral("-%1.pixels").arg(side)));
        if (!rendered.isNull()) {
            icon.addPixmap(rendered);
        }
    }
    return icon;
}

}  // namespace tabrino
