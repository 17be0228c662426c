/*
 * Turns a PWG raster file into grey images and measures where the ink lies on them. ReadPwgRaster
 * loads the whole file and walks it with one offset, which DecodeLine also advances, so each
 * header or line has to be consumed exactly for the next to be found. A failure anywhere returns
 * an empty list, dropping pages already decoded. InkBounds and InkBands work on the finished
 * images alone and share the same threshold: a pixel below 128 is ink.
 */
#include "support/PwgRaster.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace tabrino::test {

namespace {

// The fields of the 1796-byte page header this reader needs, at their offsets.
constexpr int kHeaderSize = 1796;
constexpr int kResolution = 276;    // HWResolution: two unsigned 32-bit numbers
constexpr int kWidth = 372;         // cupsWidth
constexpr int kHeight = 376;        // cupsHeight
constexpr int kBitsPerPixel = 388;  // cupsBitsPerPixel
constexpr int kBytesPerLine = 392;  // cupsBytesPerLine
constexpr int kColorSpace = 400;    // cupsColorSpace
constexpr quint32 kSGray = 18;      // CUPS_CSPACE_SW: sRGB grey, 0 black

// Does no bounds check: the caller makes sure that a whole header lies behind the pointer. The
// bytes need not be aligned.
quint32 Field(const char* header, int offset) {
    return qFromBigEndian<quint32>(header + offset);
}

// One line after its repeat count: groups of a count byte and pixels. 0 to 127: the next pixel
// 1 to 128 times; 129 to 255: 257 minus the count pixels as they are (128 counts as 129).
bool DecodeLine(const QByteArray& data, qsizetype& at, uchar* line, int width) {
    int x = 0;
    while (x < width) {
        if (at >= data.size()) {
            return false;
        }
        const int count = static_cast<uchar>(data.at(at++));
        if (count < 128) {
            // A run may not cross the end of the line: with width 10 and x at 8, a count of 2
            // means 3 pixels and is refused before anything is written.
            if (at >= data.size() || x + count + 1 > width) {
                return false;
            }
            std::memset(line + x, static_cast<uchar>(data.at(at++)), count + 1);
            x += count + 1;
        } else {
            // A count of 254 gives 3 literal pixels, 255 gives 2.
            const int literal = 257 - count;
            if (at + literal > data.size() || x + literal > width) {
                return false;
            }
            std::memcpy(line + x, data.constData() + at, literal);
            at += literal;
            x += literal;
        }
    }
    return true;
}

}  // namespace

QList<RasterPage> ReadPwgRaster(const QString& file, QString& error) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1").arg(file);
        return {};
    }
    const QByteArray data = in.readAll();
    if (!data.startsWith("RaS2")) {
        error = QStringLiteral("%1 is not PWG raster (no RaS2 sync word)").arg(file);
        return {};
    }
    QList<RasterPage> pages;
    qsizetype at = 4;
    while (at < data.size()) {
        if (at + kHeaderSize > data.size()) {
            error = QStringLiteral("page %1: header cut short").arg(pages.size() + 1);
            return {};
        }
        const char* header = data.constData() + at;
        at += kHeaderSize;
        const int width = static_cast<int>(Field(header, kWidth));
        const int height = static_cast<int>(Field(header, kHeight));
        // One byte a pixel and no padding let DecodeLine count pixels and bytes alike. A size too
        // large for int turns negative in the cast and is refused here too.
        if (Field(header, kColorSpace) != kSGray || Field(header, kBitsPerPixel) != 8 ||
            static_cast<int>(Field(header, kBytesPerLine)) != width || width <= 0 || height <= 0 ||
            width > 100000 || height > 100000) {
            error = QStringLiteral("page %1: not an 8-bit grey page (%2 x %3, colour space %4)")
                        .arg(pages.size() + 1)
                        .arg(width)
                        .arg(height)
                        .arg(Field(header, kColorSpace));
            return {};
        }
        RasterPage page;
        page.xDpi = static_cast<int>(Field(header, kResolution));
        page.yDpi = static_cast<int>(Field(header, kResolution + 4));
        page.pixels = QImage(width, height, QImage::Format_Grayscale8);
        int y = 0;
        while (y < height) {
            if (at >= data.size()) {
                error =
                    QStringLiteral("page %1: lines cut short at %2").arg(pages.size() + 1).arg(y);
                return {};
            }
            // The byte holds the repeats after the first row: 0 is one row, 255 is 256 rows.
            const int repeat = static_cast<uchar>(data.at(at++)) + 1;
            uchar* line = page.pixels.scanLine(y);
            // The row check comes first and also covers the copies below: at row 98 of 100, a byte
            // of 2 would reach row 101.
            if (y + repeat > height || !DecodeLine(data, at, line, width)) {
                error =
                    QStringLiteral("page %1: line %2 does not decode").arg(pages.size() + 1).arg(y);
                return {};
            }
            for (int copy = 1; copy < repeat; ++copy) {
                // Copies width bytes, not the image's own line length, which QImage pads to a
                // multiple of four.
                std::memcpy(page.pixels.scanLine(y + copy), line, width);
            }
            y += repeat;
        }
        pages << page;
    }
    return pages;
}

QRect InkBounds(const QImage& page) {
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const uchar* line = page.constScanLine(y);
        for (int x = 0; x < page.width(); ++x) {
            if (line[x] < 128) {
                // Uniting with a null rectangle yields the other one, so the first ink pixel sets
                // the bounds.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

QList<QPair<int, int>> InkBands(const QImage& page) {
    QList<QPair<int, int>> bands;
    int start = -1;
    // Runs one step past the last row, where ink stays false, to close a band touching the bottom
    // edge: ink on rows 3, 4 and 9 of 10 gives {3, 4} and {9, 9}.
    for (int y = 0; y <= page.height(); ++y) {
        bool ink = false;
        if (y < page.height()) {
            const uchar* line = page.constScanLine(y);
            for (int x = 0; x < page.width() && !ink; ++x) {
                ink = line[x] < 128;
            }
        }
        if (ink && start < 0) {
            start = y;
        } else if (!ink && start >= 0) {
            bands.append({start, y - 1});
            start = -1;
        }
    }
    return bands;
}

}  // namespace tabrino::test
