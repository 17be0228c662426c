#include "platform/print/CupsLabelJobs.h"

#include <QCoreApplication>
#include <cstring>

#include "platform/print/CupsConnection.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/LabelRenderer.h"
#include "platform/print/PrintTarget.h"

namespace tabrino {

namespace {

constexpr qsizetype kPieceBytes = 16384;
constexpr int kPortraitRequested = 3;
constexpr int kLandscapeRequested = 4;

// The texts of this file under one context, through a tr() that lupdate can find.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LabelJobs)
};

struct OptionsFreer {
    int count = 0;
    void operator()(cups_option_t* options) const { cupsFreeOptions(count, options); }
};

class CupsLabelJobs : public LabelJobs {
public:
    CupsLabelJobs(const PageSetups& setups, PrinterDescriptions& descriptions,
                  RenderedLabel& rendered, DocumentWriter writer)
        : setups_(setups),
          descriptions_(descriptions),
          writer_(std::move(writer)),
          rendered_(rendered),
          http_(ConnectToScheduler()) {
        if (http_ == nullptr) {
            found_.target.found = PrintTarget::Found::NoAnswer;
        } else {
            const RequestDeadline deadline(http_.get());
            found_ = FindPrintTarget(http_.get(), setups, descriptions);
            if (deadline.Passed() && found_.target.found == PrintTarget::Found::NoDefault) {
                found_.target.found = PrintTarget::Found::NoAnswer;
            }
        }
        descriptions_.Hold(found_);
    }

    ~CupsLabelJobs() override { descriptions_.Release(); }
    CupsLabelJobs(const CupsLabelJobs&) = delete;
    CupsLabelJobs& operator=(const CupsLabelJobs&) = delete;

    // The paper comes from the set-up as it stands when asked for: the print's set-up step
    // comes after the opening.
    const PrintTarget& Target() override {
        found_.target = WithPaperSetUp(found_, setups_);
        return found_.target;
    }

    // The document, and with it every copy sent after it, is for the target as it stands now.
    bool Render(const LabelPage& page) override {
        pdf_ = rendered_.Pdf(Target(), page);
        return !pdf_.isEmpty() || Fail(Tr::tr("The label could not be made ready for printing."));
    }

    bool SendCopy(int copy, int copies) override {
        failure_.clear();
        if (!found_.target.HasPrinter() || !found_.dest) {
            return Fail(Tr::tr("No printer is set up."));
        }
        if (pdf_.isEmpty()) {
            return Fail(Tr::tr("The label could not be made ready for printing."));
        }
        const QString title = LabelJobTitle(copy, copies);
        // A busy scheduler now and then drops the connection, or garbles its answer, before it
        // has the whole document; such a copy is asked for once more on a new connection. A
        // job that had all of its document is never sent again, so nothing prints twice.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (attempt > 0 && !(connectionBroke_ && Reconnect())) {
                return false;
            }
            connectionBroke_ = false;
            if (Info() == nullptr && !ReadDestInfo()) {
                continue;
            }
            int job = 0;
            Sent sent = Sent::FailedBeforeItsEnd;
            {
                // The job and its document go as one exchange, bounded as a whole. The
                // deadline ends before any cancel, which opens a new connection.
                const RequestDeadline deadline(http_.get());
                job = CreateJob(title, deadline);
                if (job <= 0) {
                    continue;
                }
                sent = SendDocument(job, deadline);
            }
            if (sent == Sent::FailedBeforeItsEnd) {
                CancelJob(job);
            }
            if (sent == Sent::Accepted) {
                failure_.clear();
                return true;
            }
            if (sent == Sent::FailedAtItsEnd) {
                return false;
            }
        }
        return false;
    }

    QString Failure() const override { return failure_; }

private:
    bool Fail(const QString& why) {
        failure_ = why;
        return false;
    }

    // The scheduler's own words for a refusal (`status`, `message`), or that it did not answer.
    bool FailFromScheduler(const RequestDeadline& deadline, ipp_status_t status,
                           const QByteArray& message) {
        connectionBroke_ = !deadline.Passed() && httpGetStatus(http_.get()) == HTTP_STATUS_ERROR;
        if (deadline.Passed() || httpGetStatus(http_.get()) == HTTP_STATUS_ERROR ||
            status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE) {
            return Fail(Tr::tr("The printing system (CUPS) did not answer in time."));
        }
        return Fail(QString::fromUtf8(message));
    }
    // The same for a call that left its outcome in libcups's last error.
    bool FailFromScheduler(const RequestDeadline& deadline) {
        return FailFromScheduler(deadline, cupsLastError(), cupsLastErrorString());
    }
    bool FailFromScheduler(const RequestDeadline& deadline, const SchedulerReply& reply) {
        return FailFromScheduler(deadline, reply.status, reply.message);
    }

    // The destination and description the jobs go by: the printer's description as it was
    // found, or else one read for these jobs alone.
    cups_dest_t* Dest() const {
        return found_.description ? found_.description->dest.get() : found_.dest.get();
    }
    cups_dinfo_t* Info() const {
        return found_.description ? found_.description->info.get() : info_.get();
    }

    bool ReadDestInfo() {
        const RequestDeadline deadline(http_.get());
        info_.reset(cupsCopyDestInfo(http_.get(), found_.dest.get()));
        return info_ != nullptr || FailFromScheduler(deadline);
    }

    // The job's number, or 0 when the scheduler did not take the job.
    int CreateJob(const QString& title, const RequestDeadline& deadline) {
        const PrintTarget& target = found_.target;
        cups_option_t* options = nullptr;
        int count = 0;
        if (!target.medium.isEmpty()) {
            count = cupsAddOption("media", target.medium.toUtf8().constData(), count, &options);
        }
        const int orientation =
            target.orientation == QPageLayout::Landscape ? kLandscapeRequested : kPortraitRequested;
        count = cupsAddOption("orientation-requested", QByteArray::number(orientation).constData(),
                              count, &options);
        count = cupsAddOption("copies", "1", count, &options);
        const std::unique_ptr<cups_option_t, OptionsFreer> kept(options, OptionsFreer{count});
        // The request cupsCreateDestJob would make, read back as Exchange reads answers.
        const char* uri =
            cupsGetOption("printer-uri-supported", Dest()->num_options, Dest()->options);
        const QByteArray resource = ResourceOf(uri);
        if (resource.isEmpty()) {
            Fail(Tr::tr("No printer is set up."));
            return 0;
        }
        const IppMessage request(ippNewRequest(IPP_OP_CREATE_JOB));
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                     nullptr, cupsUser());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     title.toUtf8().constData());
        cupsEncodeOptions2(request.get(), count, options, IPP_TAG_OPERATION);
        cupsEncodeOptions2(request.get(), count, options, IPP_TAG_JOB);
        const SchedulerReply reply = Exchange(http_.get(), request.get(), resource.constData());
        ipp_attribute_t* id = reply.answer != nullptr
                                  ? ippFindAttribute(reply.answer.get(), "job-id", IPP_TAG_INTEGER)
                                  : nullptr;
        const int job = id != nullptr ? ippGetInteger(id, 0) : 0;
        if (!reply.Accepted() || job <= 0) {
            FailFromScheduler(deadline, reply);
            return 0;
        }
        return job;
    }

    enum class Sent { Accepted, FailedBeforeItsEnd, FailedAtItsEnd };

    // Job `job`'s document, sent whole or not at all: a document that broke off is left for
    // the caller to cancel.
    Sent SendDocument(int job, const RequestDeadline& deadline) {
        if (cupsStartDestDocument(http_.get(), Dest(), Info(), job, "Tabrino label",
                                  CUPS_FORMAT_PDF, 0, nullptr, 1) != HTTP_STATUS_CONTINUE) {
            FailFromScheduler(deadline);
            return Sent::FailedBeforeItsEnd;
        }
        for (qsizetype at = 0; at < pdf_.size(); at += kPieceBytes) {
            const qsizetype size = std::min(kPieceBytes, pdf_.size() - at);
            if (!writer_(http_.get(), pdf_.constData() + at, static_cast<std::size_t>(size))) {
                if (deadline.Passed()) {
                    Fail(Tr::tr("The printing system (CUPS) did not answer in time."));
                } else {
                    Fail(Tr::tr("The label could not be sent to the printer whole: %1.")
                             .arg(QString::fromLocal8Bit(std::strerror(httpError(http_.get())))));
                }
                return Sent::FailedBeforeItsEnd;
            }
        }
        if (const SchedulerReply reply = FinishDocument(http_.get()); !reply.Accepted()) {
            FailFromScheduler(deadline, reply);
            return Sent::FailedAtItsEnd;
        }
        return Sent::Accepted;
    }

    bool Reconnect() {
        http_ = ConnectToScheduler();
        info_.reset();
        return http_ != nullptr ||
               Fail(Tr::tr("The printing system (CUPS) did not answer in time."));
    }

    // A job whose document did not go whole must not print what did. The request it was sent
    // in is broken off by a new connection, on which the job is then cancelled.
    void CancelJob(int job) {
        if (!Reconnect()) {
            return;
        }
        const RequestDeadline deadline(http_.get());
        cupsCancelDestJob(http_.get(), Dest(), job);
    }

    const PageSetups& setups_;
    PrinterDescriptions& descriptions_;
    DocumentWriter writer_;
    RenderedLabel& rendered_;
    CupsConnection http_;
    FoundTarget found_;
    DestInfo info_;
    QByteArray pdf_;
    QString failure_;
    bool connectionBroke_ = false;  // the last request failed with no answer, in good time
};

}  // namespace

bool WriteToScheduler(http_t* http, const char* data, std::size_t size) {
    return cupsWriteRequestData(http, data, size) == HTTP_STATUS_CONTINUE;
}

QString LabelJobTitle(int copy, int copies) {
    if (copies <= 1) {
        return QStringLiteral("Tabrino label");
    }
    return QStringLiteral("Tabrino label, copy %1 of %2").arg(copy).arg(copies);
}

const QByteArray& RenderedLabel::Pdf(const PrintTarget& target, const LabelPage& page) {
    if (pdf_.isEmpty() || page != page_ || target.pageSize != pageSize_ ||
        target.orientation != orientation_ || target.margins != margins_) {
        pdf_ = RenderLabelPdf(target, page);
        page_ = page;
        pageSize_ = target.pageSize;
        orientation_ = target.orientation;
        margins_ = target.margins;
    }
    return pdf_;
}

CupsLabelPrinter::CupsLabelPrinter(const PageSetups& setups, PrinterDescriptions& descriptions,
                                   DocumentWriter writer)
    : setups_(setups), descriptions_(descriptions), writer_(std::move(writer)) {}

std::unique_ptr<LabelJobs> CupsLabelPrinter::Open() {
    return std::make_unique<CupsLabelJobs>(setups_, descriptions_, rendered_, writer_);
}

}  // namespace tabrino
