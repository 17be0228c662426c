/*
 * Cleans a printer's reported paper data so that the code using it need not check it again.
 * SanePapers copies the usable papers into a new list, carries the default along with its paper,
 * and then settles the user-defined range before the margins that are measured against it.
 */
#include "platform/print/PrinterPapers.h"

#include <cmath>

namespace tabrino {

namespace {

bool IsLength(double points) {
    return std::isfinite(points) && points > 0.0 && points <= kLargestPoints;
}

// Zero is allowed here, unlike for a length: a printer may print up to the edge.
bool IsMargin(double points) {
    return std::isfinite(points) && points >= 0.0;
}

// Margins that leave some of the paper to print on, or none at all.
QMarginsF MarginsWithin(const QMarginsF& margins, const QSizeF& paper) {
    // The four margins stand or fall together. The comparison is strict, so 306 + 306 on a paper
    // 612 wide leaves nothing to print on and gives no margins.
    const bool fit = IsMargin(margins.left()) && IsMargin(margins.right()) &&
                     IsMargin(margins.top()) && IsMargin(margins.bottom()) &&
                     margins.left() + margins.right() < paper.width() &&
                     margins.top() + margins.bottom() < paper.height();
    return fit ? margins : QMarginsF();
}

}  // namespace

PrinterPapers SanePapers(const PrinterPapers& papers) {
    PrinterPapers sane;
    // The limit counts papers kept, not papers read, so dropped ones use up no room.
    for (int i = 0; i < papers.sizes.size() && sane.sizes.size() < kMostPapers; ++i) {
        PaperChoice paper = papers.sizes.at(i);
        if (!paper.size.isValid()) {
            continue;
        }
        const QSizeF points = paper.size.size(QPageSize::Point);
        if (!IsLength(points.width()) || !IsLength(points.height())) {
            continue;
        }
        paper.margins = MarginsWithin(paper.margins, points);
        // The size before the append is the paper's new index: with a default of 3 and paper 1
        // dropped, it becomes 2.
        if (i == papers.defaultIndex) {
            sane.defaultIndex = static_cast<int>(sane.sizes.size());
        }
        sane.sizes.append(paper);
    }
    if (sane.defaultIndex < 0 && !sane.sizes.isEmpty()) {
        sane.defaultIndex = 0;
    }
    const QSizeF& low = papers.userDefinedMinimum;
    const QSizeF& high = papers.userDefinedMaximum;
    // Left as they are made (QSizeF()), the two mean that the printer gives no range.
    const bool given = !(low == QSizeF()) || !(high == QSizeF());
    // One limit alone counts as given, but then fails the test below, so both are replaced.
    if (given) {
        const bool believable = IsLength(low.width()) && IsLength(low.height()) &&
                                IsLength(high.width()) && IsLength(high.height()) &&
                                low.width() <= high.width() && low.height() <= high.height();
        sane.userDefinedMinimum =
            believable ? low : QSizeF(kSaneSmallestPoints, kSaneSmallestPoints);
        sane.userDefinedMaximum =
            believable ? high : QSizeF(kSaneLargestPoints, kSaneLargestPoints);
        // Margins that fit the smallest size fit every larger one in the range.
        sane.userDefinedMargins = MarginsWithin(papers.userDefinedMargins, sane.userDefinedMinimum);
    } else {
        sane.userDefinedMargins = MarginsWithin(papers.userDefinedMargins,
                                                QSizeF(kSaneSmallestPoints, kSaneSmallestPoints));
    }
    return sane;
}

}  // namespace tabrino
