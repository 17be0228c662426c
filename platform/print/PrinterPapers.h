#pragma once

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

namespace tabrino {

// One paper size of a printer's own list, as the printer names it.
struct PaperChoice {
    QString
        key;  // the printer's name for it (the PWG or driver media name), e.g. "na_letter_8.5x11in"
    QString text;  // what the user sees, e.g. "US Letter"
    QPageSize size;
    QMarginsF margins;  // the hardware margins in points: where the printable area starts
};

// What a printer offers for paper: its list, the one it uses unless told otherwise, the range of
// a user-defined size in points (empty when the printer gives none) and the hardware margins of a
// user-defined size in points.
struct PrinterPapers {
    QList<PaperChoice> sizes;
    int defaultIndex = -1;
    QSizeF userDefinedMinimum;
    QSizeF userDefinedMaximum;
    QMarginsF userDefinedMargins;
};

}  // namespace tabrino
