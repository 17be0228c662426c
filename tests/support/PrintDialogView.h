#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <QtMath>

#include "platform/print/PrintUnits.h"

namespace tabrino::test {

// The picture of the page the Print dialog shows, as the user sees it; a null image when it
// shows none.
inline QImage ShownPreview(const QWidget& dialog) {
    const auto* picture = dialog.findChild<QLabel*>(QStringLiteral("preview"));
    return picture != nullptr ? picture->pixmap().toImage() : QImage();
}

// The resolution a picture was drawn at, in dots per inch, from what the picture carries.
inline int PictureDpi(const QImage& picture) {
    return qRound(picture.dotsPerMeterX() * kMetresPerInch);
}

}  // namespace tabrino::test
