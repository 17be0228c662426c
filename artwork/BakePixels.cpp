// A build tool: turns a picture the build rendered (PNG) into the pixels the program paints, so
// that showing it costs a copy instead of a PNG decode.
//   tabrino-bake-pixels IN.png OUT.pixels
// The output is a 16-byte header (the letters "TBPX", then width, height and the QImage format
// as 32-bit little-endian numbers) followed by the rows of the image, 4 bytes a pixel and no
// padding: premultiplied ARGB where the picture has transparent pixels, opaque RGB32 where it
// has none, as Qt's raster pixmaps keep them.
#include <QFile>
#include <QImage>
#include <QString>
#include <QtEndian>
#include <array>
#include <cstdio>

namespace {

bool HasTransparentPixels(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) != 255) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fputs("usage: tabrino-bake-pixels IN.png OUT.pixels\n", stderr);
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]));
    if (image.isNull()) {
        std::fprintf(stderr, "tabrino-bake-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    image = image.convertToFormat(QImage::Format_ARGB32);
    image = image.convertToFormat(HasTransparentPixels(image) ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    std::array<char, 16> header{'T', 'B', 'P', 'X'};
    qToLittleEndian<quint32>(static_cast<quint32>(image.width()), header.data() + 4);
    qToLittleEndian<quint32>(static_cast<quint32>(image.height()), header.data() + 8);
    qToLittleEndian<quint32>(static_cast<quint32>(image.format()), header.data() + 12);
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "tabrino-bake-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    bool written = out.write(header.data(), header.size()) == header.size();
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    for (int y = 0; written && y < image.height(); ++y) {
        written =
            out.write(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes) == rowBytes;
    }
    if (!written || !out.flush()) {
        std::fprintf(stderr, "tabrino-bake-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
