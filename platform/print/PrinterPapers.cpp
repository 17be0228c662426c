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

// A largest size as far as any size is taken; what is not a number stays so.
double CutAtLargest(double points) {
    return points > kLargestPoints ? kLargestPoints : points;
}

bool AreMargins(const QMarginsF& margins) {
    return IsMargin(margins.left()) && IsMargin(margins.right()) && IsMargin(margins.top()) &&
           IsMargin(margins.bottom());
}

// `margins` where they leave some of a `paper` (in points) to print on; otherwise none.
QMarginsF MarginsWithin(const QMarginsF& margins, const QSizeF& paper) {
    const bool fit = AreMargins(margins) && margins.left() + margins.right() < paper.width() &&
                     margins.top() + margins.bottom() < paper.height();
    return fit ? margins : QMarginsF();
}

}  // namespace

bool TakesUserDefinedSizes(const PrinterPapers& papers) {
    return !papers.userDefinedMinimum.isEmpty() && !papers.userDefinedMaximum.isEmpty();
}

bool SamePaper(const QSizeF& a, const QSizeF& b) {
    // Half a point: below what a printer's hundredths of a millimetre and Qt's rounding of a
    // named size differ by, far below any two papers.
    constexpr double kClosest = 0.5;
    return qAbs(a.width() - b.width()) < kClosest && qAbs(a.height() - b.height()) < kClosest;
}

int ListedPaperOf(const PrinterPapers& papers, const QSizeF& wanted) {
    for (int i = 0; i < papers.sizes.size(); ++i) {
        const QSizeF listed = papers.sizes.at(i).size.size(QPageSize::Point);
        if (SamePaper(listed, wanted) || SamePaper(listed.transposed(), wanted)) {
            return i;
        }
    }
    return -1;
}

bool TakesPaperOf(const PrinterPapers& papers, const QSizeF& wanted) {
    if (ListedPaperOf(papers, wanted) >= 0) {
        return true;
    }
    const QSizeF& low = papers.userDefinedMinimum;
    const QSizeF& high = papers.userDefinedMaximum;
    return TakesUserDefinedSizes(papers) && low.width() <= wanted.width() &&
           wanted.width() <= high.width() && low.height() <= wanted.height() &&
           wanted.height() <= high.height();
}

QMarginsF UserDefinedMargins(const PrinterPapers& papers, const QSizeF& paper) {
    return MarginsWithin(papers.userDefinedMargins, paper);
}

PrinterPapers SanePapers(const PrinterPapers& papers) {
    PrinterPapers sane;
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
        if (i == papers.defaultIndex) {
            sane.defaultIndex = static_cast<int>(sane.sizes.size());
        }
        sane.sizes.append(paper);
    }
    if (sane.defaultIndex < 0 && !sane.sizes.isEmpty()) {
        sane.defaultIndex = 0;
    }
    const QSizeF& low = papers.userDefinedMinimum;
    const QSizeF high(CutAtLargest(papers.userDefinedMaximum.width()),
                      CutAtLargest(papers.userDefinedMaximum.height()));
    // A range left as it is made (QSizeF()) is none given, which IsLength refuses too.
    if (IsLength(low.width()) && IsLength(low.height()) && IsLength(high.width()) &&
        IsLength(high.height()) && low.width() <= high.width() && low.height() <= high.height()) {
        sane.userDefinedMinimum = low;
        sane.userDefinedMaximum = high;
    }
    // Checked against each size as it is chosen: only there is it known what they must fit.
    if (AreMargins(papers.userDefinedMargins)) {
        sane.userDefinedMargins = papers.userDefinedMargins;
    }
    return sane;
}

}  // namespace tabrino
