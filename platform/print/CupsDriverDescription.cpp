#include "platform/print/CupsDriverDescription.h"

#include <QByteArray>
#include <QSet>
#include <memory>
#include <utility>

#include "platform/print/CupsConnection.h"
#include "platform/print/PrintTarget.h"
#include "platform/print/PrintUnits.h"

namespace tabrino {

namespace {

// How long an answer about a queue stands for a new one.
constexpr std::chrono::seconds kRecent{1};

double Points(int hundredthsOfMillimetre) {
    return hundredthsOfMillimetre * kPointsPerHundredthMillimetre;
}

QMarginsF MarginsOf(const cups_size_t& size) {
    return QMarginsF(Points(size.left), Points(size.top), Points(size.right), Points(size.bottom));
}

// A name the user can read: the standard paper's own name where the size is one (within a
// point either way), otherwise the size as the PWG name gives it ("na_govt-letter_8x10in" is
// "govt-letter 8x10in").
QString PaperText(const QString& key, const QSizeF& points) {
    const QPageSize standard(points, QPageSize::Point, QString(), QPageSize::FuzzyMatch);
    if (standard.id() != QPageSize::Custom) {
        const QSizeF nominal = standard.size(QPageSize::Point);
        if (qAbs(nominal.width() - points.width()) <= 1.0 &&
            qAbs(nominal.height() - points.height()) <= 1.0) {
            return standard.name();
        }
    }
    const QStringList parts = key.split(QLatin1Char('_'));
    if (parts.size() >= 3) {
        return parts.at(parts.size() - 2) + QLatin1Char(' ') + parts.constLast();
    }
    return key;
}

PaperChoice ChoiceFor(const cups_size_t& size) {
    const QString key = QString::fromUtf8(size.media);
    const QSizeF points(Points(size.width), Points(size.length));
    const QString text = PaperText(key, points);
    return {key, text, QPageSize(points, QPageSize::Point, text, QPageSize::ExactMatch),
            MarginsOf(size)};
}

// The smallest of the printer's supported values for one margin, in points; 0 when none.
double SmallestMargin(http_t* http, cups_dest_t* dest, cups_dinfo_t* info, const char* option) {
    ipp_attribute_t* supported = cupsFindDestSupported(http, dest, info, option);
    if (supported == nullptr || ippGetValueTag(supported) != IPP_TAG_INTEGER) {
        return 0.0;
    }
    int smallest = ippGetInteger(supported, 0);
    for (int i = 1; i < ippGetCount(supported); ++i) {
        smallest = qMin(smallest, ippGetInteger(supported, i));
    }
    return Points(smallest);
}

// The user-defined range: the range values of media-size-supported, or the custom_min_ and
// custom_max_ names of media-supported. Left unset when the printer gives neither.
void ReadUserDefinedRange(http_t* http, cups_dest_t* dest, cups_dinfo_t* info,
                          PrinterPapers& papers) {
    if (ipp_attribute_t* sizes = cupsFindDestSupported(http, dest, info, "media-size");
        sizes != nullptr && ippGetValueTag(sizes) == IPP_TAG_BEGIN_COLLECTION) {
        for (int i = 0; i < ippGetCount(sizes); ++i) {
            ipp_t* size = ippGetCollection(sizes, i);
            ipp_attribute_t* x = ippFindAttribute(size, "x-dimension", IPP_TAG_RANGE);
            ipp_attribute_t* y = ippFindAttribute(size, "y-dimension", IPP_TAG_RANGE);
            if (x != nullptr && y != nullptr) {
                int xUpper = 0;
                int yUpper = 0;
                const int xLower = ippGetRange(x, 0, &xUpper);
                const int yLower = ippGetRange(y, 0, &yUpper);
                papers.userDefinedMinimum = QSizeF(Points(xLower), Points(yLower));
                papers.userDefinedMaximum = QSizeF(Points(xUpper), Points(yUpper));
                return;
            }
        }
    }
    ipp_attribute_t* media = cupsFindDestSupported(http, dest, info, "media");
    for (int i = 0; media != nullptr && i < ippGetCount(media); ++i) {
        const char* name = ippGetString(media, i, nullptr);
        if (name == nullptr) {
            continue;
        }
        const QByteArray value(name);
        if (!value.startsWith("custom_min_") && !value.startsWith("custom_max_")) {
            continue;
        }
        if (pwg_media_t* pwg = pwgMediaForPWG(name); pwg != nullptr) {
            const QSizeF points(Points(pwg->width), Points(pwg->length));
            (value.startsWith("custom_min_") ? papers.userDefinedMinimum
                                             : papers.userDefinedMaximum) = points;
        }
    }
}

PrinterPapers ReadPapers(http_t* http, cups_dest_t* dest, cups_dinfo_t* info) {
    PrinterPapers papers;
    cups_size_t fallback{};
    const bool hasDefault =
        cupsGetDestMediaDefault(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT, &fallback) != 0;
    // libcups lists a size once for each tray and media type; the user picks a size.
    QSet<std::pair<int, int>> seen;
    const int count = cupsGetDestMediaCount(http, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count && papers.sizes.size() < kMostPapers; ++i) {
        cups_size_t size{};
        if (cupsGetDestMediaByIndex(http, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size) == 0 ||
            size.width <= 0 || size.length <= 0) {
            continue;
        }
        if (seen.contains({size.width, size.length})) {
            continue;
        }
        seen.insert({size.width, size.length});
        if (hasDefault && size.width == fallback.width && size.length == fallback.length) {
            papers.defaultIndex = static_cast<int>(papers.sizes.size());
            size = fallback;
        }
        papers.sizes.append(ChoiceFor(size));
    }
    if (papers.sizes.isEmpty()) {
        // A queue that names no paper (a raw one hands the document to the device as it is):
        // the common sizes, US Letter first as libcups itself takes it.
        for (const char* name : {"na_letter_8.5x11in", "na_legal_8.5x14in", "iso_a4_210x297mm"}) {
            if (pwg_media_t* pwg = pwgMediaForPWG(name); pwg != nullptr) {
                cups_size_t size{};
                qstrncpy(size.media, name, sizeof size.media);
                size.width = pwg->width;
                size.length = pwg->length;
                papers.sizes.append(ChoiceFor(size));
            }
        }
        papers.defaultIndex = 0;
    }
    ReadUserDefinedRange(http, dest, info, papers);
    papers.userDefinedMargins = QMarginsF(SmallestMargin(http, dest, info, "media-left-margin"),
                                          SmallestMargin(http, dest, info, "media-top-margin"),
                                          SmallestMargin(http, dest, info, "media-right-margin"),
                                          SmallestMargin(http, dest, info, "media-bottom-margin"));
    return SanePapers(papers);
}

}  // namespace

DriverReading PrinterDescriptions::Describe(http_t* http, const QByteArray& queue) {
    if (queue.isEmpty()) {
        return {DriverAnswer::NoSuchQueue, nullptr};
    }
    const QueueLookup lookup = LookUpQueue(http, queue);
    if (lookup.answer != SchedulerAnswer::Found) {
        return {lookup.answer == SchedulerAnswer::NotFound ? DriverAnswer::NoSuchQueue
                                                           : DriverAnswer::NoAnswer,
                nullptr};
    }
    return Describe(http, lookup);
}

DriverReading PrinterDescriptions::Describe(http_t* http, const QueueLookup& lookup) {
    if (lookup.answer != SchedulerAnswer::Found || !lookup.dest) {
        return {};
    }
    if (std::shared_ptr<PrinterDescription> kept =
            Kept(lookup.dest->name, lookup.configChanged, lookup.changedBeforeAnswer)) {
        return {DriverAnswer::Papers, std::move(kept)};
    }
    auto description = std::make_shared<PrinterDescription>();
    description->queue = QString::fromUtf8(lookup.dest->name);
    description->configChanged = lookup.configChanged;
    cups_dest_t* copy = nullptr;
    cupsCopyDest(lookup.dest.get(), 0, &copy);
    description->dest.reset(copy);
    if (!description->dest) {
        return {};
    }
    description->info.reset(cupsCopyDestInfo(http, description->dest.get()));
    if (!description->info) {
        return {};
    }
    description->papers = ReadPapers(http, description->dest.get(), description->info.get());
    // Kept only when a later change is sure to show in the change time.
    last_ = lookup.changedBeforeAnswer ? description : nullptr;
    return {DriverAnswer::Papers, std::move(description)};
}

std::shared_ptr<PrinterDescription> PrinterDescriptions::Kept(const QByteArray& queue,
                                                              long configChanged,
                                                              bool changedBeforeAnswer) const {
    if (!last_ || !changedBeforeAnswer || configChanged != last_->configChanged ||
        last_->queue != QString::fromUtf8(queue)) {
        return nullptr;
    }
    return last_;
}

QueueLookup PrinterDescriptions::LookUpDefault(http_t* http) {
    QueueLookup lookup = LookUpDefaultQueue(http);
    recentQueue_.clear();
    if (lookup.answer == SchedulerAnswer::Found) {
        recentQueue_ = lookup.dest->name;
        recentChange_ = lookup.configChanged;
        recentChangedBefore_ = lookup.changedBeforeAnswer;
        recentAt_ = std::chrono::steady_clock::now();
    }
    return lookup;
}

DriverReading PrinterDescriptions::Ask(const QString& queue) {
    const QByteArray name = queue.toUtf8();
    if (name.isEmpty()) {
        return {DriverAnswer::NoSuchQueue, nullptr};
    }
    if (held_ != nullptr && held_->dest && name == held_->dest->name && held_->description) {
        return {DriverAnswer::Papers, held_->description};
    }
    if (name == recentQueue_ && std::chrono::steady_clock::now() - recentAt_ < kRecent) {
        if (std::shared_ptr<PrinterDescription> kept =
                Kept(name, recentChange_, recentChangedBefore_)) {
            return {DriverAnswer::Papers, std::move(kept)};
        }
    }
    const CupsConnection http = ConnectToScheduler();
    if (!http) {
        return {};
    }
    const RequestDeadline deadline(http.get());
    DriverReading reading = Describe(http.get(), name);
    // A "no such queue" that came as the deadline passed may be the deadline's doing.
    if (reading.answer == DriverAnswer::NoSuchQueue && deadline.Passed()) {
        reading.answer = DriverAnswer::NoAnswer;
    }
    return reading;
}

}  // namespace tabrino
