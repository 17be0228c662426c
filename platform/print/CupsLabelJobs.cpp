#include "platform/print/CupsLabelJobs.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/print/CupsDriverDescription.h"
#include "platform/print/LabelRenderer.h"
#include "platform/print/PasswordDialog.h"
#include "platform/print/PrintTarget.h"

namespace tabrino {

namespace {

constexpr int kPortraitRequested = 3;
constexpr int kLandscapeRequested = 4;
// How often a password is asked for one copy before the user is told it was not taken.
constexpr int kMostPasswordAsks = 3;
// How long a scheduler that has not answered a copy is given to say whether it has the job.
constexpr std::chrono::milliseconds kLookForJobBound{2000};

// The texts of this file under one context, through a tr() that lupdate can find.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LabelJobs)
};

struct OptionsFreer {
    int count = 0;
    void operator()(cups_option_t* options) const { cupsFreeOptions(count, options); }
};
using JobOptions = std::unique_ptr<cups_option_t, OptionsFreer>;

// Whether the job group of a Get-Jobs answer that ends before `end` is a job named `title`
// numbered above `after` and made at or after `since` (the scheduler's clock).
bool IsSentJob(ipp_t* answer, ipp_attribute_t*& at, const QByteArray& title, int after,
               long since) {
    int id = 0;
    long created = 0;
    bool named = false;
    for (; at != nullptr && ippGetName(at) != nullptr; at = ippNextAttribute(answer)) {
        const QByteArray name = ippGetName(at);
        if (name == "job-id") {
            id = ippGetInteger(at, 0);
        } else if (name == "time-at-creation") {
            created = ippGetInteger(at, 0);
        } else if (name == "job-name") {
            named = title == ippGetString(at, 0, nullptr);
        }
    }
    return named && id > after && created >= since;
}

class CupsLabelJobs : public LabelJobs {
public:
    CupsLabelJobs(const PageSetups& setups, PrinterDescriptions& descriptions,
                  PasswordPrompt& passwords, RenderedLabel& rendered, DocumentWriter writer,
                  int& lastJob)
        : setups_(setups),
          descriptions_(descriptions),
          passwords_(passwords),
          writer_(std::move(writer)),
          rendered_(rendered),
          lastJob_(lastJob),
          http_(ConnectToScheduler(&connectRefusal_)) {
        if (http_ == nullptr) {
            found_.target.found = Answer::NoAnswer;
            if (connectRefusal_ != Refusal::NoAnswer) {
                found_.target.why = RefusalText(connectRefusal_, {}, RefusedRequest::Question);
            }
        } else {
            const RequestDeadline deadline(http_.get());
            found_ = FindPrintTarget(http_.get(), setups, descriptions);
            found_.target.found = deadline.Settled(found_.target.found);
        }
        descriptions_.Hold(found_);
    }

    ~CupsLabelJobs() override { descriptions_.Release(); }
    CupsLabelJobs(const CupsLabelJobs&) = delete;
    CupsLabelJobs& operator=(const CupsLabelJobs&) = delete;

    const PrintTarget& Target() const override { return found_.target; }

    void TakePaperSetUp() override { found_.target = WithPaperSetUp(found_, setups_); }

    bool Render(const LabelPage& page) override {
        pdf_ = rendered_.Pdf(found_.target, page);
        KeepJobOptions();
        return !pdf_.isEmpty() || Fail(Tr::tr("The label could not be made ready for printing."));
    }

    CopySent SendCopy(int copy, int copies) override {
        failure_.clear();
        if (!ReadyToSend()) {
            return CopySent::NotPrinted;
        }
        const QByteArray title = LabelJobTitle(copy, copies).toUtf8();
        CopyTries tries;
        std::optional<CopySent> sent;
        while (!sent) {
            sent = SendOnce(title, tries);
        }
        return *sent;
    }

    QString Failure() const override { return failure_; }

private:
    // What one copy has been through so far: the bounds on sending it again.
    struct CopyTries {
        int passwordAsks = 0;
        int authentications = 0;
        bool encrypted = false;
        bool sentAgain = false;
    };

    bool ReadyToSend() {
        if (!found_.target.HasPrinter() || !found_.dest) {
            return Fail(Tr::tr("No printer is set up."));
        }
        return !pdf_.isEmpty() || Fail(Tr::tr("The label could not be made ready for printing."));
    }

    // One Print-Job of the copy titled `title` and what became of it; nothing when it is to go
    // once more.
    std::optional<CopySent> SendOnce(const QByteArray& title, CopyTries& tries) {
        if (http_ == nullptr && !Reconnect()) {
            return CopySent::NotPrinted;
        }
        const SchedulerReply reply = PrintJob(title, tries.passwordAsks);
        if (cancelled_) {
            Fail(NoPasswordGiven());
            return CopySent::NotPrinted;
        }
        const Refusal refusal = RefusalOf(reply);
        if (refusal == Refusal::None) {
            KeepJobNumber(reply);
            return CopySent::Printed;
        }
        if (reply.documentWhole && !SchedulerAnswered(refusal)) {
            return Unanswered(title, refusal, tries);
        }
        if (refusal == Refusal::NeedsPassword || refusal == Refusal::NeedsEncryption) {
            return Answered(refusal, tries);
        }
        if (SchedulerAnswered(refusal)) {
            Fail(RefusalText(refusal, reply.message));
            return CopySent::NotPrinted;
        }
        return BrokeOff(refusal, tries);
    }

    void KeepJobNumber(const SchedulerReply& reply) {
        ipp_attribute_t* id = ippFindAttribute(reply.answer.get(), "job-id", IPP_TAG_INTEGER);
        lastJob_ = qMax(lastJob_, id != nullptr ? ippGetInteger(id, 0) : 0);
    }

    // A scheduler that wants a password or an encrypted connection is given it, a few times at
    // most; nothing when the copy is to go once more.
    std::optional<CopySent> Answered(Refusal refusal, CopyTries& tries) {
        // libcups may answer without asking (a local certificate, a password it still has),
        // so the answers are bounded as well as the questions.
        if (refusal == Refusal::NeedsPassword && tries.passwordAsks < kMostPasswordAsks &&
            ++tries.authentications <= 2 * kMostPasswordAsks) {
            return Authenticate(tries.passwordAsks) ? std::nullopt
                                                    : std::optional(CopySent::NotPrinted);
        }
        if (refusal == Refusal::NeedsEncryption && !tries.encrypted) {
            // As libcups follows an upgrade: the same connection, encrypted from now on.
            tries.encrypted = true;
            qCDebug(lcPrint) << "sent again over an encrypted connection";
            if (httpEncryption(http_.get(), HTTP_ENCRYPTION_REQUIRED) == 0) {
                return std::nullopt;
            }
            http_.reset();
        }
        Fail(RefusalText(refusal));
        return CopySent::NotPrinted;
    }

    // The whole document went, and no whole answer came back: the scheduler may hold the job.
    // It is asked; a copy it is sure not to have goes once more, and one it may have is told so.
    std::optional<CopySent> Unanswered(const QByteArray& title, Refusal refusal, CopyTries& tries) {
        switch (LookForSentJob(title)) {
            case Answer::Found:
                return CopySent::Printed;
            case Answer::NoAnswer:
                Fail(Tr::tr("%1 The whole label had gone to it, so it may have printed.")
                         .arg(RefusalCause(refusal)));
                return CopySent::MayHavePrinted;
            case Answer::NotThere:
                break;
        }
        if (tries.sentAgain) {
            Fail(RefusalText(refusal));
            return CopySent::NotPrinted;
        }
        tries.sentAgain = true;
        qCDebug(lcPrint) << "the scheduler has not the copy: sent again";
        return std::nullopt;
    }

    // The document broke off before it was whole, so no job was made, and the request ends with
    // its connection. The scheduler now and then drops a connection while it is busy: a copy
    // that met that goes once more, on a new connection.
    std::optional<CopySent> BrokeOff(Refusal refusal, CopyTries& tries) {
        http_.reset();
        // libcups gives EHOSTDOWN when it could not make the connection anew (after a
        // password was asked for, say): a new connection tells whether the scheduler is there.
        const bool dropped =
            (refusal == Refusal::Closed || lastError_ == EHOSTDOWN) && !deadlinePassed_;
        if (dropped && !tries.sentAgain) {
            tries.sentAgain = true;
            qCDebug(lcPrint) << "sent again on a new connection";
            return std::nullopt;
        }
        Fail(dropped ? Tr::tr("The label could not be sent to the printer whole: %1.")
                           .arg(QString::fromLocal8Bit(std::strerror(lastError_)))
                     : RefusalText(refusal));
        return CopySent::NotPrinted;
    }

    static QString NoPasswordGiven() {
        return Tr::tr("No password was given, so nothing was printed.");
    }

    bool Fail(const QString& why) {
        failure_ = why;
        return false;
    }

    const char* PrinterUri() const {
        return cupsGetOption("printer-uri-supported", found_.dest->num_options,
                             found_.dest->options);
    }

    // The job attributes every copy of the print carries, for the target's paper as it stands
    // (its set-up step is over once the label is rendered): made once, not for each copy.
    void KeepJobOptions() {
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
        options_ = JobOptions(options, OptionsFreer{count});
        resource_ = found_.dest ? ResourceOf(PrinterUri()) : QByteArray();
    }

    // The scheduler's answer to one Print-Job of the label titled `title`, bounded as a whole.
    SchedulerReply PrintJob(const QByteArray& title, int& passwordAsks) {
        if (resource_.isEmpty() || !options_) {
            return {};
        }
        const char* uri = PrinterUri();
        const IppMessage request(ippNewRequest(IPP_OP_PRINT_JOB));
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                     nullptr, cupsUser());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                     title.constData());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                     CUPS_FORMAT_PDF);
        const int count = options_.get_deleter().count;
        cupsEncodeOptions2(request.get(), count, options_.get(), IPP_TAG_OPERATION);
        cupsEncodeOptions2(request.get(), count, options_.get(), IPP_TAG_JOB);
        RequestDeadline deadline(http_.get());
        // libcups may ask for a password itself while it sends (a scheduler that wants one
        // before it reads the request).
        RequestDeadline* asking = &deadline;
        PasswordCallback passwords(Question(passwordAsks), asking);
        SchedulerReply reply =
            Exchange(http_.get(), request.get(), resource_.constData(), pdf_, writer_);
        deadlinePassed_ = deadline.Passed();
        lastError_ = httpError(http_.get());
        cancelled_ = passwords.Cancelled();
        return reply;
    }

    // The question the scheduler's password callback asks: the user, through the dialog.
    PasswordQuestion Question(int& passwordAsks) {
        return [this, &passwordAsks](QByteArray& user, QByteArray& password) {
            const bool again = passwordAsks > 0;
            ++passwordAsks;
            return passwords_.Ask(found_.target.queue, QString::fromUtf8(HostOf(http_.get())),
                                  again, user, password);
        };
    }

    // Answers the scheduler's 401 as libcups does, asking the user where a password is needed;
    // false, with the failure told, when the user cancels or libcups cannot answer.
    bool Authenticate(int& passwordAsks) {
        RequestDeadline* none = nullptr;
        PasswordCallback passwords(Question(passwordAsks), none);
        const int done = cupsDoAuthentication(http_.get(), "POST", resource_.constData());
        passwords.Wipe();
        qCDebug(lcPrint) << "authenticated:" << (done == 0);
        if (done == 0) {
            return true;
        }
        Fail(passwords.Cancelled() ? NoPasswordGiven() : RefusalText(Refusal::NeedsPassword));
        return false;
    }

    // Whether the scheduler has a job of this print titled `title` that it took since the print
    // began, asked on a new connection within a short bound.
    Answer LookForSentJob(const QByteArray& title) {
        if (!Reconnect()) {
            return Answer::NoAnswer;
        }
        const IppMessage request(ippNewRequest(IPP_OP_GET_JOBS));
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     PrinterUri());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name",
                     nullptr, cupsUser());
        ippAddString(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr,
                     "all");
        ippAddBoolean(request.get(), IPP_TAG_OPERATION, "my-jobs", 1);
        static const char* const kWanted[] = {"job-id", "job-name", "time-at-creation"};
        ippAddStrings(request.get(), IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                      static_cast<int>(std::size(kWanted)), nullptr, kWanted);
        const RequestDeadline deadline(http_.get(), kLookForJobBound);
        const SchedulerReply reply = Exchange(http_.get(), request.get(), "/jobs/");
        if (!reply.Accepted()) {
            return Answer::NoAnswer;
        }
        ipp_t* answer = reply.answer.get();
        for (ipp_attribute_t* at = ippFirstAttribute(answer); at != nullptr;
             at = ippNextAttribute(answer)) {
            if (ippGetGroupTag(at) == IPP_TAG_JOB &&
                IsSentJob(answer, at, title, lastJob_, found_.upTime)) {
                qCDebug(lcPrint) << "the copy that had no answer is among the jobs";
                return Answer::Found;
            }
            if (at == nullptr) {
                break;
            }
        }
        qCDebug(lcPrint) << "the copy that had no answer is not among the jobs";
        return Answer::NotThere;
    }

    bool Reconnect() {
        Refusal why = Refusal::NoAnswer;
        http_ = ConnectToScheduler(&why);
        return http_ != nullptr || Fail(RefusalText(why));
    }

    Refusal connectRefusal_ = Refusal::NoAnswer;  // why no connection was had as these opened
    const PageSetups& setups_;
    PrinterDescriptions& descriptions_;
    PasswordPrompt& passwords_;
    DocumentWriter writer_;
    RenderedLabel& rendered_;
    int& lastJob_;  // the highest job number the scheduler gave a copy of this run
    CupsConnection http_;
    FoundTarget found_;
    QByteArray pdf_;
    JobOptions options_;  // with the document: the job attributes of every copy
    QByteArray resource_;
    QString failure_;
    bool deadlinePassed_ = false;  // the last Print-Job gave up at its deadline
    int lastError_ = 0;            // the connection's error after the last Print-Job
    bool cancelled_ = false;       // the user gave no password while libcups sent it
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
                                   PasswordPrompt& passwords, DocumentWriter writer)
    : setups_(setups),
      descriptions_(descriptions),
      passwords_(passwords),
      writer_(std::move(writer)) {}

std::unique_ptr<LabelJobs> CupsLabelPrinter::Open() {
    return std::make_unique<CupsLabelJobs>(setups_, descriptions_, passwords_, rendered_, writer_,
                                           lastJob_);
}

}  // namespace tabrino
