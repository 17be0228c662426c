#include "platform/print/CupsDriverDescription.h"

#include <QByteArray>
#include <QSet>
#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/print/CupsConnection.h"
#include "platform/print/PrintTarget.h"
#include "platform/print/PrintUnits.h"

namespace tabrino {

namespace {

// The most entries of a media database read: a size comes once for each tray and media type, so
// a few times the papers kept.
constexpr qsizetype kMostEntries = qsizetype{kMostPapers} * 4;

// How long an answer about a queue stands for a new one.
constexpr std::chrono::seconds kRecent{1};

double Points(int hundredthsOfMillimetre) {
    return hundredthsOfMillimetre * kPointsPerHundredthMillimetre;
}

// A name the user can read: the standard paper's own name where the size is one (within a
// point either way), otherwise the size as the PWG name gives it ("na_govt-letter_8x10in" is
// "govt-letter 8x10in", "custom_8x12in_8x12in" is "8x12in").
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
    if (parts.size() < 3) {
        return key;
    }
    const QString& name = parts.at(parts.size() - 2);
    const QString& size = parts.constLast();
    // A name that only repeats the size, as the one libcups makes for a size without a name
    // ("custom_8x12in_8x12in") or a driver's own "8x12", is said once.
    const QString unit = size.mid(name.size());
    if (size.startsWith(name) &&
        (unit.isEmpty() || unit == QLatin1String("in") || unit == QLatin1String("mm"))) {
        return size;
    }
    return name + QLatin1Char(' ') + size;
}

// What a Get-Printer-Attributes asks for to describe a queue: what cupsCopyDestInfo asks for.
const char* const kDescriptionAttributes[] = {"job-template", "media-col-database",
                                              "printer-description"};

struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// One size of the printer's, in hundredths of a millimetre.
struct MediaSize {
    QByteArray key;
    int width = 0;
    int length = 0;
    Margins margins;
};

int IntegerIn(ipp_t* collection, const char* name) {
    ipp_attribute_t* found = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return found != nullptr ? ippGetInteger(found, 0) : 0;
}

// The smallest of the printer's supported values for one margin; 0 when none.
int SmallestMargin(ipp_t* answer, const char* attribute) {
    ipp_attribute_t* supported = ippFindAttribute(answer, attribute, IPP_TAG_INTEGER);
    if (supported == nullptr) {
        return 0;
    }
    int smallest = ippGetInteger(supported, 0);
    for (int i = 1; i < ippGetCount(supported); ++i) {
        smallest = qMin(smallest, ippGetInteger(supported, i));
    }
    return smallest;
}

Margins PrinterMargins(ipp_t* answer) {
    return {SmallestMargin(answer, "media-left-margin-supported"),
            SmallestMargin(answer, "media-top-margin-supported"),
            SmallestMargin(answer, "media-right-margin-supported"),
            SmallestMargin(answer, "media-bottom-margin-supported")};
}

// The PWG name of a size the printer does not name itself.
QByteArray NameOfSize(int width, int length) {
    if (pwg_media_t* pwg = pwgMediaForSize(width, length); pwg != nullptr && pwg->pwg != nullptr) {
        return pwg->pwg;
    }
    char name[128] = "";
    pwgFormatSizeName(name, sizeof name, "custom", nullptr, width, length, nullptr);
    return name;
}

// The sizes a user-defined paper may take, from a pair of x- and y-dimension ranges (in
// hundredths of a millimetre).
void TakeUserDefinedRange(ipp_attribute_t* x, ipp_attribute_t* y, PrinterPapers& papers) {
    int xUpper = 0;
    int yUpper = 0;
    const int xLower = ippGetRange(x, 0, &xUpper);
    const int yLower = ippGetRange(y, 0, &yUpper);
    papers.userDefinedMinimum = QSizeF(Points(xLower), Points(yLower));
    papers.userDefinedMaximum = QSizeF(Points(xUpper), Points(yUpper));
}

// One media-col value as a size; false for one without a fixed size (a range of sizes goes to
// `papers` as the user-defined range).
bool SizeOfCollection(ipp_t* col, MediaSize& size, PrinterPapers& papers) {
    ipp_attribute_t* sizeAttribute = ippFindAttribute(col, "media-size", IPP_TAG_BEGIN_COLLECTION);
    ipp_t* dimensions = sizeAttribute != nullptr ? ippGetCollection(sizeAttribute, 0) : nullptr;
    if (dimensions == nullptr) {
        return false;
    }
    ipp_attribute_t* x = ippFindAttribute(dimensions, "x-dimension", IPP_TAG_ZERO);
    ipp_attribute_t* y = ippFindAttribute(dimensions, "y-dimension", IPP_TAG_ZERO);
    if (x == nullptr || y == nullptr) {
        return false;
    }
    if (ippGetValueTag(x) == IPP_TAG_RANGE && ippGetValueTag(y) == IPP_TAG_RANGE) {
        TakeUserDefinedRange(x, y, papers);
        return false;
    }
    if (ippGetValueTag(x) != IPP_TAG_INTEGER || ippGetValueTag(y) != IPP_TAG_INTEGER) {
        return false;
    }
    size.width = ippGetInteger(x, 0);
    size.length = ippGetInteger(y, 0);
    size.margins = {IntegerIn(col, "media-left-margin"), IntegerIn(col, "media-top-margin"),
                    IntegerIn(col, "media-right-margin"), IntegerIn(col, "media-bottom-margin")};
    ipp_attribute_t* name = ippFindAttribute(col, "media-size-name", IPP_TAG_ZERO);
    size.key = name != nullptr && ippGetString(name, 0, nullptr) != nullptr
                   ? QByteArray(ippGetString(name, 0, nullptr))
                   : NameOfSize(size.width, size.length);
    return true;
}

// A media name as a size with `margins`; false for a name that gives no size, or a limit of
// the user-defined range (which goes to `papers`).
bool SizeOfName(const char* name, const Margins& margins, MediaSize& size, PrinterPapers& papers) {
    pwg_media_t* pwg = pwgMediaForPWG(name);
    if (pwg == nullptr) {
        pwg = pwgMediaForLegacy(name);
    }
    if (pwg == nullptr) {
        return false;
    }
    const QByteArray value(name);
    if (value.startsWith("custom_min_") || value.startsWith("custom_max_")) {
        (value.startsWith("custom_min_") ? papers.userDefinedMinimum : papers.userDefinedMaximum) =
            QSizeF(Points(pwg->width), Points(pwg->length));
        return false;
    }
    size = {pwg->pwg != nullptr ? QByteArray(pwg->pwg) : value, pwg->width, pwg->length, margins};
    return true;
}

PaperChoice ChoiceFor(const MediaSize& size) {
    const QString key = QString::fromUtf8(size.key);
    const QSizeF points(Points(size.width), Points(size.length));
    const QString text = PaperText(key, points);
    return {key, text, QPageSize(points, QPageSize::Point, text, QPageSize::ExactMatch),
            QMarginsF(Points(size.margins.left), Points(size.margins.top),
                      Points(size.margins.right), Points(size.margins.bottom))};
}

// The printer's default paper: media-col-default, or else the size media-default names.
std::optional<MediaSize> DefaultSize(ipp_t* answer, const Margins& printerMargins) {
    PrinterPapers ignored;
    MediaSize size;
    if (ipp_attribute_t* col =
            ippFindAttribute(answer, "media-col-default", IPP_TAG_BEGIN_COLLECTION);
        col != nullptr && SizeOfCollection(ippGetCollection(col, 0), size, ignored)) {
        return size;
    }
    ipp_attribute_t* name = ippFindAttribute(answer, "media-default", IPP_TAG_ZERO);
    if (name != nullptr && ippGetString(name, 0, nullptr) != nullptr &&
        SizeOfName(ippGetString(name, 0, nullptr), printerMargins, size, ignored)) {
        return size;
    }
    return std::nullopt;
}

}  // namespace

PrinterPapers PapersOf(ipp_t* answer) {
    PrinterPapers papers;
    const Margins printerMargins = PrinterMargins(answer);
    QList<MediaSize> sizes;
    MediaSize size;
    if (ipp_attribute_t* database =
            ippFindAttribute(answer, "media-col-database", IPP_TAG_BEGIN_COLLECTION)) {
        for (int i = 0; i < ippGetCount(database) && sizes.size() < kMostEntries; ++i) {
            if (SizeOfCollection(ippGetCollection(database, i), size, papers)) {
                sizes.append(size);
            }
        }
    }
    if (sizes.isEmpty()) {
        ipp_attribute_t* media = ippFindAttribute(answer, "media-supported", IPP_TAG_ZERO);
        for (int i = 0; media != nullptr && i < ippGetCount(media) && sizes.size() < kMostPapers;
             ++i) {
            if (const char* name = ippGetString(media, i, nullptr);
                name != nullptr && SizeOfName(name, printerMargins, size, papers)) {
                sizes.append(size);
            }
        }
    }
    // As libcups orders its media database: by width, then length, then name.
    std::stable_sort(sizes.begin(), sizes.end(), [](const MediaSize& a, const MediaSize& b) {
        return std::tie(a.width, a.length, a.key) < std::tie(b.width, b.length, b.key);
    });
    const std::optional<MediaSize> fallback = DefaultSize(answer, printerMargins);
    // A size is listed once for each tray and media type; the user picks a size.
    QSet<std::pair<int, int>> seen;
    for (const MediaSize& listed : std::as_const(sizes)) {
        if (listed.width <= 0 || listed.length <= 0 || papers.sizes.size() >= kMostPapers ||
            seen.contains({listed.width, listed.length})) {
            continue;
        }
        seen.insert({listed.width, listed.length});
        if (fallback && listed.width == fallback->width && listed.length == fallback->length) {
            papers.defaultIndex = static_cast<int>(papers.sizes.size());
            papers.sizes.append(ChoiceFor(*fallback));
        } else {
            papers.sizes.append(ChoiceFor(listed));
        }
    }
    if (papers.sizes.isEmpty()) {
        // A queue that names no paper (a raw one hands the document to the device as it is):
        // the common sizes, US Letter first as libcups itself takes it.
        for (const char* name : {"na_letter_8.5x11in", "na_legal_8.5x14in", "iso_a4_210x297mm"}) {
            if (SizeOfName(name, {}, size, papers)) {
                papers.sizes.append(ChoiceFor(size));
            }
        }
        papers.defaultIndex = 0;
        // Nor does it say which sizes the device takes; the document goes to it as it is made,
        // so a size of the user's reaches it as the user gave it: half an inch to 22 inches.
        constexpr double kSmallest = 0.5 * kPointsPerInch;
        constexpr double kLargest = 22.0 * kPointsPerInch;
        papers.userDefinedMinimum = QSizeF(kSmallest, kSmallest);
        papers.userDefinedMaximum = QSizeF(kLargest, kLargest);
    }
    // The media-size-supported ranges stand over custom_min_ and custom_max_ names.
    if (ipp_attribute_t* ranges =
            ippFindAttribute(answer, "media-size-supported", IPP_TAG_BEGIN_COLLECTION)) {
        for (int i = 0; i < ippGetCount(ranges); ++i) {
            ipp_t* range = ippGetCollection(ranges, i);
            ipp_attribute_t* x = ippFindAttribute(range, "x-dimension", IPP_TAG_RANGE);
            ipp_attribute_t* y = ippFindAttribute(range, "y-dimension", IPP_TAG_RANGE);
            if (x != nullptr && y != nullptr) {
                TakeUserDefinedRange(x, y, papers);
                break;
            }
        }
    }
    papers.userDefinedMargins =
        QMarginsF(Points(printerMargins.left), Points(printerMargins.top),
                  Points(printerMargins.right), Points(printerMargins.bottom));
    return SanePapers(papers);
}

DriverReading PrinterDescriptions::Describe(http_t* http, const QByteArray& queue) {
    if (queue.isEmpty()) {
        return {Answer::NotThere, nullptr};
    }
    const QueueLookup lookup = LookUpQueue(http, queue);
    if (lookup.answer != Answer::Found) {
        return {lookup.answer, nullptr, lookup.refusal, lookup.message};
    }
    return Describe(http, lookup);
}

DriverReading PrinterDescriptions::Describe(http_t* http, const QueueLookup& lookup) {
    if (lookup.answer != Answer::Found || !lookup.dest) {
        return {};
    }
    if (std::shared_ptr<PrinterDescription> kept =
            Kept(lookup.dest->name, lookup.configChanged, lookup.changedBeforeAnswer)) {
        return {Answer::Found, std::move(kept)};
    }
    const char* uri =
        cupsGetOption("printer-uri-supported", lookup.dest->num_options, lookup.dest->options);
    const QByteArray resource = ResourceOf(uri);
    if (resource.isEmpty()) {
        return {};
    }
    const IppMessage request(ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES));
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kDescriptionAttributes)), nullptr,
                  kDescriptionAttributes);
    const SchedulerReply reply = Exchange(http, request.get(), resource.constData());
    if (!reply.Accepted()) {
        return {reply.answer != nullptr && reply.status == IPP_STATUS_ERROR_NOT_FOUND
                    ? Answer::NotThere
                    : Answer::NoAnswer,
                nullptr, RefusalOf(reply), reply.message};
    }
    auto description = std::make_shared<PrinterDescription>();
    description->queue = QString::fromUtf8(lookup.dest->name);
    description->configChanged = lookup.configChanged;
    description->papers = PapersOf(reply.answer.get());
    // Kept only when a later change is sure to show in the change time.
    last_ = lookup.changedBeforeAnswer ? description : nullptr;
    return {Answer::Found, std::move(description)};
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
    if (lookup.answer == Answer::Found) {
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
        return {Answer::NotThere, nullptr};
    }
    // The print's own set-up step asks nothing: what the scheduler said of the printer as the
    // print began stands, the description or why there was none.
    if (held_ != nullptr && held_->dest && name == held_->dest->name) {
        if (held_->description) {
            return {Answer::Found, held_->description};
        }
        return {Answer::NoAnswer, nullptr, held_->descriptionRefusal, held_->descriptionMessage};
    }
    if (name == recentQueue_ && std::chrono::steady_clock::now() - recentAt_ < kRecent) {
        if (std::shared_ptr<PrinterDescription> kept =
                Kept(name, recentChange_, recentChangedBefore_)) {
            return {Answer::Found, std::move(kept)};
        }
    }
    Refusal unconnected = Refusal::NoAnswer;
    const CupsConnection http = ConnectToScheduler(&unconnected);
    if (!http) {
        return {Answer::NoAnswer, nullptr, unconnected};
    }
    const RequestDeadline deadline(http.get());
    DriverReading reading = Describe(http.get(), name);
    reading.answer = deadline.Settled(reading.answer, reading.refusal);
    return reading;
}

}  // namespace tabrino
