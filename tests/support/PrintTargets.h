#pragma once

#include <QMarginsF>
#include <QPageSize>
#include <QString>

#include "platform/LabelPrinting.h"

namespace tabrino::test {

// The printer a print found once its set-up dialog was answered with the label paper: a
// dot-matrix queue on USB, set to the 3 by 3 inch user-defined size, with margins of 1/8 inch.
inline PrintTarget LabelPrinterTarget() {
    PrintTarget target;
    target.found = Answer::Found;
    target.queue = QStringLiteral("Labels");
    target.location = QStringLiteral("usb://Epson/FX-80");
    target.pageSize = QPageSize(QSizeF(3, 3), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    target.paperName = QStringLiteral("User Defined Size, 3.00 x 3.00 in");
    target.margins = QMarginsF(9, 9, 9, 9);
    return target;
}

}  // namespace tabrino::test
