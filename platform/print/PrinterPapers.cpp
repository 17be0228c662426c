#include "platform/print/PrinterPapers.h"

#include <cmath>

namespace tabrino {

namespace {

bool IsLength(double points) {
    return std::isfinite(points) && points > 0.0 && points <= kLargestPoints;
}

bool IsMargin(double points) {
    return std::isfinite(points) && points >= 0.0;
}

bool AreMargins(const QMarginsF& margins) {
    return IsMargin(margins.left()) && IsMargin(margins.right()) && IsMargin(margins.top()) &&
           IsMargin(margins.bottom());
}

}  // namespace

QMarginsF MarginsWithin(const QMarginsF& margins, const QSizeF& paper) {
    const bool fit = AreMargins(margins) && margins.left() + margins.right() < paper.width() &&
                     margins.top() + margins.bottom() < paper.height();
    return fit ? margins : QMarginsF();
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
    const QSizeF& high = papers.userDefinedMaximum;
    // Left as they are made (QSizeF()), the two mean that the printer gives no range.
    const bool given = !(low == QSizeF()) || !(high == QSizeF());
    if (given) {
        const bool believable = IsLength(low.width()) && IsLength(low.height()) &&
                                IsLength(high.width()) && IsLength(high.height()) &&
                                low.width() <= high.width() && low.height() <= high.height();
        sane.userDefinedMinimum =
            believable ? low : QSizeF(kSaneSmallestPoints, kSaneSmallestPoints);
        sane.userDefinedMaximum =
            believable ? high : QSizeF(kSaneLargestPoints, kSaneLargestPoints);
    }
    // Checked against each size as it is chosen: only there is it known what they must fit.
    if (AreMargins(papers.userDefinedMargins)) {
        sane.userDefinedMargins = papers.userDefinedMargins;
    }
    return sane;
}

}  // namespace tabrino
