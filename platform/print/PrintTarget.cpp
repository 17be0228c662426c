#include "platform/print/PrintTarget.h"

#include <QCoreApplication>
#include <QLocale>

#include "platform/print/CupsSystemImports.h"

namespace tabrino {

namespace {

// The texts of this file under one context, through a tr() that lupdate can find.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(PrintTarget)
};

// Margins of a portrait sheet as the page sees them once the content is turned a quarter turn
// anticlockwise on it, as a printer lays out a landscape page.
QMarginsF Turned(const QMarginsF& portrait, QPageLayout::Orientation orientation) {
    if (orientation != QPageLayout::Landscape) {
        return portrait;
    }
    // The order is left, top, right, bottom: portrait margins of 10, 20, 30 and 40 come out as 40,
    // 10, 20 and 30.
    return {portrait.bottom(), portrait.left(), portrait.top(), portrait.right()};
}

const PaperChoice* ListedPaper(const PrinterPapers& papers, const QPageSize& size) {
    const QSizeF wanted = size.size(QPageSize::Point);
    for (const PaperChoice& paper : papers.sizes) {
        if (SamePaper(paper.size.size(QPageSize::Point), wanted)) {
            return &paper;
        }
    }
    return nullptr;
}

QString UserDefinedName(const QPageSize& size) {
    const QSizeF inches = size.size(QPageSize::Inch);
    const QSizeF millimetres = size.size(QPageSize::Millimeter);
    // In the user's decimal mark, as every number the program shows.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return Tr::tr("User Defined Size, %1 x %2 in (%3 x %4 mm)")
        .arg(locale.toString(inches.width(), 'f', 2), locale.toString(inches.height(), 'f', 2),
             locale.toString(millimetres.width(), 'f', 1),
             locale.toString(millimetres.height(), 'f', 1));
}

// The margins go in as the portrait sheet has them; DescribeTarget turns them afterwards.
void TakePaper(PrintTarget& target, const PaperChoice& paper) {
    target.pageSize = paper.size;
    target.medium = paper.key;
    target.paperName = paper.text;
    target.margins = paper.margins;
}

// A medium as the scheduler names it (a PWG self-describing name such as na_letter_8.5x11in, or
// a legacy name such as Letter), as a paper without margins.
std::optional<PaperChoice> PaperOfMedium(const QString& medium) {
    const QByteArray name = medium.toUtf8();
    pwg_media_t* media = pwgMediaForPWG(name.constData());
    if (media == nullptr) {
        media = pwgMediaForLegacy(name.constData());
    }
    // An unknown name or a size without extent gives no paper, which leaves the target without a
    // valid page size.
    if (media == nullptr || media->width <= 0 || media->length <= 0) {
        return std::nullopt;
    }
    // PWG sizes are in hundredths of a millimetre.
    const QSizeF size(media->width / 100.0, media->length / 100.0);
    const QString text = media->ppd != nullptr ? QString::fromUtf8(media->ppd) : medium;
    const QPageSize page(size, QPageSize::Millimeter, text);
    // A name can describe a size too small to come to a point, which no page can be laid out on.
    const QSizeF points = page.size(QPageSize::Point);
    if (!page.isValid() || points.width() <= 0 || points.height() <= 0) {
        return std::nullopt;
    }
    return PaperChoice{medium, text, page, QMarginsF()};
}

}  // namespace

// Six significant digits without trailing zeros: 8.5 x 11 inches gives "Custom.612x792".
QString UserDefinedMedium(const QPageSize& size) {
    const QSizeF points = size.size(QPageSize::Point);
    return QStringLiteral("Custom.%1x%2")
        .arg(QString::number(points.width(), 'g', 6), QString::number(points.height(), 'g', 6));
}

PrintTarget DescribeTarget(const QString& queue, const QString& location,
                           const std::optional<PageSetup>& setup,
                           const std::optional<PrinterPapers>& papers,
                           const QString& defaultMedium) {
    PrintTarget target;
    target.found = Answer::Found;
    target.queue = queue;
    target.location = location;
    const bool setUp = setup && setup->pageSize.isValid();
    const PaperChoice* listed = setUp && papers ? ListedPaper(*papers, setup->pageSize) : nullptr;
    // A set-up kept from before the printer changed may hold a size of the user's that the
    // printer no longer takes: it prints on the printer's own paper then.
    const bool userDefined =
        setUp && listed == nullptr && (!papers || TakesUserDefinedSizes(*papers));
    if (setUp) {
        target.orientation = setup->orientation;
    }
    if (listed != nullptr) {
        TakePaper(target, *listed);
    } else if (userDefined) {
        target.pageSize = setup->pageSize;
        target.medium = UserDefinedMedium(setup->pageSize);
        target.paperName = UserDefinedName(setup->pageSize);
        target.margins = papers
                             ? UserDefinedMargins(*papers, setup->pageSize.size(QPageSize::Point))
                             : QMarginsF();
    } else if (papers && papers->defaultIndex >= 0 && papers->defaultIndex < papers->sizes.size()) {
        TakePaper(target, papers->sizes.at(papers->defaultIndex));
    } else if (const std::optional<PaperChoice> paper = PaperOfMedium(defaultMedium)) {
        TakePaper(target, *paper);
    }
    target.margins = Turned(target.margins, target.orientation);
    return target;
}

FoundTarget FindPrintTarget(http_t* http, const PageSetups& setups,
                            PrinterDescriptions& descriptions) {
    FoundTarget found;
    if (http == nullptr) {
        found.target.found = Answer::NoAnswer;
        return found;
    }
    QueueLookup lookup = descriptions.LookUpDefault(http);
    if (lookup.answer != Answer::Found) {
        found.target.found = lookup.answer;
        // Only a refusal the scheduler really gave is put into words; plain silence is already
        // told by the answer itself.
        if (lookup.answer == Answer::NoAnswer && lookup.refusal != Refusal::NoAnswer) {
            found.target.why =
                RefusalText(lookup.refusal, lookup.message, RefusedRequest::Question);
        }
        return found;
    }
    found.upTime = lookup.upTime;
    const DriverReading reading = descriptions.Describe(http, lookup);
    // A missing description does not fail the search: the target is still found, and its paper can
    // come from the set-up or the destination's "media" option.
    if (reading.answer == Answer::Found) {
        found.description = reading.description;
    } else {
        found.descriptionRefusal = reading.refusal;
        found.descriptionMessage = reading.message;
    }
    // Moved only now, since Describe above still needs the whole lookup, and before
    // WithPaperSetUp, which returns the target unchanged when there is no destination.
    found.dest = std::move(lookup.dest);
    found.target = WithPaperSetUp(found, setups);
    return found;
}

PrintTarget WithPaperSetUp(const FoundTarget& found, const PageSetups& setups) {
    if (!found.dest) {
        return found.target;
    }
    const QString queue = QString::fromUtf8(found.dest->name);
    const char* medium = cupsGetOption("media", found.dest->num_options, found.dest->options);
    std::optional<PrinterPapers> papers;
    if (found.description) {
        papers = found.description->papers;
    }
    PrintTarget target =
        DescribeTarget(queue, DeviceLocation(*found.dest), setups.For(queue), papers,
                       medium != nullptr ? QString::fromUtf8(medium) : QString());
    target.givenLocation = GivenLocation(*found.dest);
    return target;
}

}  // namespace tabrino
