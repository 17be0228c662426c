#pragma once

#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <QString>

#include "platform/print/PrintUnits.h"

namespace tabrino {

// One paper size of a printer's own list, as the printer names it.
struct PaperChoice {
    QString key;   // the printer's name for it (a PWG media name), e.g. "na_letter_8.5x11in"
    QString text;  // what the user sees, e.g. "Letter"
    QPageSize size;
    QMarginsF margins;  // the hardware margins in points: where the printable area starts
};

// What a printer offers for paper: its list, the one it uses unless told otherwise, the range of
// a user-defined size in points (empty when the printer takes none) and the hardware margins of a
// user-defined size in points, as the printer gives them for every size (UserDefinedMargins
// tells which of them a given size keeps).
struct PrinterPapers {
    QList<PaperChoice> sizes;
    int defaultIndex = -1;
    QSizeF userDefinedMinimum;
    QSizeF userDefinedMaximum;
    QMarginsF userDefinedMargins;
};

// The most papers a list keeps; a printer that names more is cut there.
constexpr int kMostPapers = 2000;

// No paper and no limit is taken above this (about 350 m), so that every size has a value in the
// set-up dialog's fields.
constexpr double kLargestPoints = 1.0e6;

// `papers` as far as it can be believed: sizes that are not finite and positive dropped (and what
// lies beyond kMostPapers), margins that do not fit their paper taken as none, the default moved
// with its paper (to the first paper when its own was dropped), a user-defined range that cannot
// be right (not positive, smallest above largest) taken as none, so that the printer is not
// taken to accept a size of the user's; a largest size beyond kLargestPoints cut there.
// User-defined margins that are not finite and positive are taken as none.
PrinterPapers SanePapers(const PrinterPapers& papers);

// Whether two sizes, in points, are the same paper.
bool SamePaper(const QSizeF& a, const QSizeF& b);

// Whether the printer of `papers` (made sane) takes a user-defined size.
bool TakesUserDefinedSizes(const PrinterPapers& papers);

// Where in the list of `papers` a paper of `size` points stands, either way round; -1 where none
// does.
int ListedPaperOf(const PrinterPapers& papers, const QSizeF& size);

// Whether the printer of `papers` (made sane) takes a paper of `size` points: one of its list,
// either way round, or a user-defined size.
bool TakesPaperOf(const PrinterPapers& papers, const QSizeF& size);

// The hardware margins of a user-defined paper of `paper` points on the printer of `papers`:
// the printer's own wherever they fit that paper.
QMarginsF UserDefinedMargins(const PrinterPapers& papers, const QSizeF& paper);

}  // namespace tabrino
