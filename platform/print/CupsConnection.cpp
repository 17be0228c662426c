#include "platform/print/CupsConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>
#include <utility>

#include "platform/PrinterVariables.h"
#include "platform/ShownText.h"

namespace tabrino {

Q_LOGGING_CATEGORY(lcPrint, "tabrino.print", QtWarningMsg)

namespace {

using Clock = std::chrono::steady_clock;

// The texts of this file under one context, through a tr() that lupdate can find.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(LabelJobs)
};

// How often libcups comes back to the deadline while it waits for a byte.
constexpr double kPollSeconds = 0.1;

// The longest answer taken: the program's requests ask for little, and their answers run to a
// few kilobytes; a scheduler that sends more than this is not one to print with.
constexpr qsizetype kLongestAnswer = qsizetype{1024} * 1024;

// The highest status code an answer may carry.
constexpr int kHighestStatusOnTheWire = 0x0FFF;

// An answer read whole, handed to ippReadIO piece by piece.
struct AnswerBytes {
    QByteArray bytes;
    qsizetype at = 0;
};

ssize_t ReadAnswerBytes(void* context, ipp_uchar_t* buffer, size_t wanted) {
    auto* answer = static_cast<AnswerBytes*>(context);
    const qsizetype size =
        std::min(static_cast<qsizetype>(wanted), answer->bytes.size() - answer->at);
    std::memcpy(buffer, answer->bytes.constData() + answer->at, static_cast<size_t>(size));
    answer->at += size;
    return size;
}

// The answer on `http` once its request has gone whole, as cupsGetResponse waits for it, but with
// its body read in large pieces and parsed from memory.
SchedulerReply ReadAnswer(http_t* http) {
    SchedulerReply reply;
    http_status_t status = HTTP_STATUS_ERROR;
    do {
        status = httpUpdate(http);
    } while (status == HTTP_STATUS_CONTINUE);
    reply.http = status;
    if (status != HTTP_STATUS_OK) {
        if (status != HTTP_STATUS_ERROR) {
            httpFlush(http);
        }
        // As libcups words a refusal at the HTTP level; no answer at all counts as none in time.
        switch (status) {
            case HTTP_STATUS_ERROR:
                break;
            case HTTP_STATUS_UNAUTHORIZED:
                reply.status = IPP_STATUS_ERROR_NOT_AUTHORIZED;
                break;
            case HTTP_STATUS_FORBIDDEN:
                reply.status = IPP_STATUS_ERROR_FORBIDDEN;
                break;
            case HTTP_STATUS_SERVICE_UNAVAILABLE:
                reply.status = IPP_STATUS_ERROR_BUSY;
                break;
            default:
                reply.status = IPP_STATUS_ERROR_INTERNAL;
                break;
        }
        reply.message = httpStatus(status);
        return reply;
    }
    AnswerBytes body;
    char piece[32768];
    ssize_t got = 0;
    while (body.bytes.size() <= kLongestAnswer &&
           (got = httpRead2(http, piece, sizeof piece)) > 0) {
        body.bytes.append(piece, got);
    }
    if (got < 0) {
        reply.http = HTTP_STATUS_ERROR;
        reply.message = httpStatus(HTTP_STATUS_ERROR);
        return reply;
    }
    if (body.bytes.size() > kLongestAnswer) {
        reply.unreadable = true;
        reply.message = httpStatus(HTTP_STATUS_ERROR);
        return reply;
    }
    IppMessage answer(ippNew());
    ipp_state_t state = IPP_STATE_IDLE;
    do {
        state = ippReadIO(&body, ReadAnswerBytes, 1, nullptr, answer.get());
    } while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
    // IPP's status codes on the wire lie below 0x1000 (the classes 0x00nn to 0x05nn, with room
    // left for more); a code past them is no status this program or libcups can hold, and such
    // an answer cannot be read any more than a broken one.
    const int code = state == IPP_STATE_ERROR ? -1 : ippGetStatusCode(answer.get());
    if (code < 0 || code > kHighestStatusOnTheWire) {
        reply.unreadable = true;
        reply.message = ippErrorString(reply.status);
        return reply;
    }
    reply.status = static_cast<ipp_status_t>(code);
    ipp_attribute_t* message = ippFindAttribute(answer.get(), "status-message", IPP_TAG_TEXT);
    reply.message = message != nullptr && ippGetString(message, 0, nullptr) != nullptr
                        ? ippGetString(message, 0, nullptr)
                        : ippErrorString(reply.status);
    reply.answer = std::move(answer);
    return reply;
}

// Called by libcups each time a wait on the connection has lasted kPollSeconds; 1 waits on,
// 0 abandons the request.
int WaitOnUntil(http_t* /*http*/, void* data) {
    const auto* deadline = static_cast<const Clock::time_point*>(data);
    return Clock::now() < *deadline ? 1 : 0;
}

// No password is asked for on the program's connections but through a PasswordCallback:
// libcups's own prompt reads the terminal, which a desktop program does not have, and would wait
// for it without end.
const char* NoPassword(const char* /*prompt*/, http_t* /*http*/, const char* /*method*/,
                       const char* /*resource*/, void* /*data*/) {
    return nullptr;
}

int Milliseconds(std::chrono::milliseconds duration) {
    return static_cast<int>(duration.count());
}

// What a look-up asks of a queue: little, since the full description comes from libcups.
const char* const kQueueAttributes[] = {"printer-name", "media-default", "device-uri",
                                        "printer-config-change-time", "printer-up-time"};

const char* OperationName(ipp_t* request) {
    return ippOpString(ippGetOperation(request));
}

// The queue's URI on the scheduler at the other end of `http`, by that connection's host and
// port, so that libcups takes what it is told about the queue as the scheduler's and asks for
// more on it. Empty when no URI can be made of the name.
QByteArray QueueUri(http_t* http, const QByteArray& queue) {
    const QByteArray host = HostOf(http);
    char uri[HTTP_MAX_URI] = "";
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, host.constData(),
                         httpAddrPort(httpGetAddress(http)), "/printers/%s",
                         queue.constData()) != HTTP_URI_STATUS_OK) {
        return {};
    }
    return uri;
}

// The first text of `attribute` in the scheduler's `answer`, as `option` of `dest`.
void AddOptionFrom(ipp_t* answer, const char* attribute, const char* option, cups_dest_t& dest) {
    ipp_attribute_t* found = ippFindAttribute(answer, attribute, IPP_TAG_ZERO);
    if (found != nullptr && ippGetString(found, 0, nullptr) != nullptr) {
        dest.num_options =
            cupsAddOption(option, ippGetString(found, 0, nullptr), dest.num_options, &dest.options);
    }
}

// The queue `request` asks about (a Get-Printer-Attributes or a CUPS-Get-Default), as the
// scheduler's answer describes it.
QueueLookup AskAboutQueue(http_t* http, ipp_t* request) {
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kQueueAttributes)), nullptr, kQueueAttributes);
    const IppMessage asked(request);
    const SchedulerReply reply = Exchange(http, request, "/");
    if (!reply.Accepted()) {
        const bool notFound = reply.answer != nullptr && reply.status == IPP_STATUS_ERROR_NOT_FOUND;
        QueueLookup refused{notFound ? Answer::NotThere : Answer::NoAnswer, nullptr};
        refused.refusal = RefusalOf(reply);
        refused.message = reply.message;
        return refused;
    }
    ipp_t* const answer = reply.answer.get();
    ipp_attribute_t* name = ippFindAttribute(answer, "printer-name", IPP_TAG_NAME);
    const QByteArray queue = name != nullptr ? ippGetString(name, 0, nullptr) : nullptr;
    const QByteArray uri = queue.isEmpty() ? QByteArray() : QueueUri(http, queue);
    if (uri.isEmpty()) {
        return {Answer::NotThere, nullptr};
    }
    cups_dest_t* dests = nullptr;
    cupsAddDest(queue.constData(), nullptr, 0, &dests);
    Destination dest(dests);
    if (!dest) {
        return {};
    }
    dest->num_options =
        cupsAddOption("printer-uri-supported", uri.constData(), dest->num_options, &dest->options);
    AddOptionFrom(answer, "media-default", "media", *dest);
    AddOptionFrom(answer, "device-uri", "device-uri", *dest);
    QueueLookup found{Answer::Found, std::move(dest)};
    ipp_attribute_t* changed =
        ippFindAttribute(answer, "printer-config-change-time", IPP_TAG_INTEGER);
    // The printer's clock, in the units of the change time (seconds, as CUPS counts them).
    ipp_attribute_t* now = ippFindAttribute(answer, "printer-up-time", IPP_TAG_INTEGER);
    if (now != nullptr) {
        found.upTime = ippGetInteger(now, 0);
    }
    if (changed != nullptr && now != nullptr) {
        found.configChanged = ippGetInteger(changed, 0);
        found.changedBeforeAnswer = ippGetInteger(now, 0) > found.configChanged;
    }
    return found;
}

// The "Default" line of an lpoptions file: the queue (and instance) it names, or empty.
QByteArray DefaultInOptionsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    while (!file.atEnd()) {
        const QList<QByteArray> words = file.readLine().simplified().split(' ');
        if (words.size() >= 2 && words.at(0).compare("Default", Qt::CaseInsensitive) == 0) {
            return words.at(1);
        }
    }
    return {};
}

// The default the user chose for themselves, as lp reads it: the printer the environment
// names, else the Default of the user's lpoptions, else that of the system's. Empty when the
// scheduler's own default is the one.
QByteArray UsersOwnDefault() {
    if (const std::optional<NamedPrinter> named = PrinterNamedByEnvironment()) {
        return named->name.toUtf8();
    }
    if (const QString home = qEnvironmentVariable("HOME"); !home.isEmpty()) {
        if (QByteArray name = DefaultInOptionsFile(home + QStringLiteral("/.cups/lpoptions"));
            !name.isEmpty()) {
            return name;
        }
    }
    const QString root = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
    return DefaultInOptionsFile(root + QStringLiteral("/lpoptions"));
}

}  // namespace

Refusal RefusalOf(const SchedulerReply& reply) {
    if (reply.Accepted()) {
        return Refusal::None;
    }
    switch (reply.http) {
        case HTTP_STATUS_UNAUTHORIZED:
            return Refusal::NeedsPassword;
        case HTTP_STATUS_FORBIDDEN:
            return Refusal::NotAllowed;
        case HTTP_STATUS_UPGRADE_REQUIRED:
            return Refusal::NeedsEncryption;
        case HTTP_STATUS_SERVICE_UNAVAILABLE:
            return Refusal::Busy;
        case HTTP_STATUS_OK:
            break;
        case HTTP_STATUS_ERROR:
            return reply.unreadable ? Refusal::Unreadable : Refusal::NoAnswer;
        default:
            return Refusal::Refused;
    }
    if (reply.answer == nullptr) {
        return reply.unreadable ? Refusal::Unreadable : Refusal::NoAnswer;
    }
    switch (reply.status) {
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
            return Refusal::NeedsPassword;
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
            return Refusal::NotAllowed;
        case IPP_STATUS_ERROR_BUSY:
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
        case IPP_STATUS_ERROR_TEMPORARY:
            return Refusal::Busy;
        case IPP_STATUS_ERROR_TOO_MANY_JOBS:
            return Refusal::TooManyJobs;
        default:
            return Refusal::Refused;
    }
}

QString RefusalCause(Refusal refusal, const QByteArray& message, RefusedRequest request) {
    const QString said = InertText(QString::fromUtf8(message));
    switch (refusal) {
        case Refusal::None:
            break;
        case Refusal::NeedsPassword:
            return Tr::tr("The printing system (CUPS) did not accept the user name and password.");
        case Refusal::NotAllowed:
            return said.isEmpty() ? Tr::tr(
                                        "The printing system (CUPS) does not allow you to print "
                                        "on this printer.")
                                  : Tr::tr(
                                        "The printing system (CUPS) does not allow you to print "
                                        "on this printer (%1).")
                                        .arg(said);
        case Refusal::Busy:
            return Tr::tr("The printing system (CUPS) is busy.");
        case Refusal::Unreadable:
            return Tr::tr("The printing system (CUPS) gave an answer that cannot be read.");
        case Refusal::NoAnswer:
            return Tr::tr("The printing system (CUPS) did not answer in time.");
        case Refusal::NeedsEncryption:
        case Refusal::TooManyJobs:
        case Refusal::Refused:
            if (request == RefusedRequest::Question) {
                // Only a job is sent again encrypted, and only a job counts against the jobs
                // the scheduler holds: for a question these are refusals of its own.
                return Tr::tr("The printing system (CUPS) would not tell about the printer: %1.")
                    .arg(said);
            }
            if (refusal == Refusal::NeedsEncryption) {
                return Tr::tr(
                    "The printing system (CUPS) takes jobs only over an encrypted "
                    "connection, and none could be made.");
            }
            if (refusal == Refusal::TooManyJobs) {
                return Tr::tr("The printing system (CUPS) holds as many jobs as it takes.");
            }
            return Tr::tr("The printing system (CUPS) refused the label: %1.").arg(said);
    }
    return {};
}

QString RefusalAdvice(Refusal refusal, RefusedRequest request) {
    switch (refusal) {
        case Refusal::Busy:
            return Tr::tr("Try again in a moment.");
        case Refusal::TooManyJobs:
            return request == RefusedRequest::Job
                       ? Tr::tr("Try again once some of them have printed.")
                       : QString();
        default:
            return {};
    }
}

QString RefusalText(Refusal refusal, const QByteArray& message, RefusedRequest request) {
    const QString cause = RefusalCause(refusal, message, request);
    const QString advice = RefusalAdvice(refusal, request);
    return advice.isEmpty() ? cause : cause + QLatin1Char(' ') + advice;
}

SchedulerReply Exchange(http_t* http, ipp_t* request, const char* resource,
                        const QByteArray& document, const DocumentWriter& writer) {
    qCDebug(lcPrint) << "request" << OperationName(request) << "to" << resource << "with"
                     << document.size() << "bytes of document";
    const size_t length = ippLength(request) + static_cast<size_t>(document.size());
    const http_status_t sent = cupsSendRequest(http, request, resource, length);
    if (sent != HTTP_STATUS_CONTINUE && sent != HTTP_STATUS_OK) {
        SchedulerReply reply;
        reply.http = sent;
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            reply.status = cupsLastError();
        }
        reply.message = cupsLastErrorString();
        qCDebug(lcPrint) << "not sent:" << httpStatus(sent) << reply.message;
        return reply;
    }
    // Pieces of this size let a stalled scheduler show between them.
    constexpr qsizetype kPiece = 16384;
    for (qsizetype at = 0; at < document.size(); at += kPiece) {
        const qsizetype size = std::min(kPiece, document.size() - at);
        if (!writer(http, document.constData() + at, static_cast<std::size_t>(size))) {
            // The scheduler never takes a job from a document that broke off.
            SchedulerReply reply;
            reply.message = httpStatus(HTTP_STATUS_ERROR);
            qCDebug(lcPrint) << "document broke off after" << at << "bytes";
            return reply;
        }
    }
    SchedulerReply reply = ReadAnswer(http);
    reply.documentWhole = !document.isEmpty();
    qCDebug(lcPrint) << "answer" << httpStatus(reply.http) << ippErrorString(reply.status)
                     << reply.message;
    return reply;
}

QByteArray ResourceOf(const char* uri) {
    char scheme[32] = "";
    char user[256] = "";
    char host[256] = "";
    char resource[HTTP_MAX_URI] = "";
    int port = 0;
    if (uri == nullptr ||
        httpSeparateURI(HTTP_URI_CODING_ALL, uri, scheme, sizeof scheme, user, sizeof user, host,
                        sizeof host, &port, resource, sizeof resource) < HTTP_URI_STATUS_OK) {
        return {};
    }
    return resource;
}

QByteArray HostOf(http_t* http) {
    char host[256] = "";
    httpGetHostname(http, host, sizeof host);
    return host;
}

CupsConnection ConnectToScheduler() {
    cupsSetPasswordCB2(NoPassword, nullptr);
    // cupsServer() gives a host name (its port then comes from ippPort()) or a socket path,
    // which httpConnect2 opens as a local socket.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                Milliseconds(kConnectBound), nullptr);
    if (http == nullptr) {
        return nullptr;
    }
    // Until a deadline is set: no single wait longer than the bound.
    httpSetTimeout(http, std::chrono::duration<double>(kRequestBound).count(), nullptr, nullptr);
    return CupsConnection(http);
}

RequestDeadline::RequestDeadline(http_t* http, std::chrono::milliseconds bound)
    : http_(http), bound_(bound), deadline_(Clock::now() + bound) {
    if (http_ != nullptr) {
        httpSetTimeout(http_, kPollSeconds, WaitOnUntil, &deadline_);
    }
}

RequestDeadline::~RequestDeadline() {
    if (http_ != nullptr) {
        httpSetTimeout(http_, std::chrono::duration<double>(kRequestBound).count(), nullptr,
                       nullptr);
    }
}

bool RequestDeadline::Passed() const {
    const bool passed = Clock::now() >= deadline_;
    if (passed) {
        qCDebug(lcPrint) << "deadline of" << bound_.count() << "ms passed";
    }
    return passed;
}

void RequestDeadline::Restart() {
    deadline_ = Clock::now() + bound_;
}

Answer RequestDeadline::Settled(Answer answer) const {
    return answer == Answer::NotThere && Passed() ? Answer::NoAnswer : answer;
}

Answer RequestDeadline::Settled(Answer answer, Refusal& refusal) const {
    const Answer settled = Settled(answer);
    if (settled != answer) {
        refusal = Refusal::NoAnswer;
    }
    return settled;
}

PasswordCallback::PasswordCallback(PasswordQuestion question, RequestDeadline*& deadline)
    : question_(std::move(question)), deadline_(deadline) {
    cupsSetPasswordCB2(Respond, this);
}

PasswordCallback::~PasswordCallback() {
    Wipe();
    cupsSetPasswordCB2(NoPassword, nullptr);
}

void PasswordCallback::Wipe() {
    password_.fill('\0');
    password_.clear();
}

const char* PasswordCallback::Respond(const char* /*prompt*/, http_t* /*http*/,
                                      const char* /*method*/, const char* /*resource*/,
                                      void* data) {
    auto* self = static_cast<PasswordCallback*>(data);
    self->Wipe();
    QByteArray user = cupsUser();
    self->cancelled_ = !self->question_(user, self->password_);
    if (self->deadline_ != nullptr) {
        self->deadline_->Restart();
    }
    if (self->cancelled_) {
        self->Wipe();
        qCDebug(lcPrint) << "password asked for: none given";
        return nullptr;
    }
    // libcups builds the answer to the scheduler from the user it has when this returns.
    if (!user.isEmpty()) {
        cupsSetUser(user.constData());
    }
    qCDebug(lcPrint) << "password asked for: given for user" << user;
    return self->password_.constData();
}

QueueLookup LookUpQueue(http_t* http, const QByteArray& queue) {
    if (http == nullptr || queue.isEmpty()) {
        return {};
    }
    const QByteArray uri = QueueUri(http, queue);
    if (uri.isEmpty()) {
        return {Answer::NotThere, nullptr};
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    return AskAboutQueue(http, request);
}

QueueLookup LookUpDefaultQueue(http_t* http) {
    if (http == nullptr) {
        return {};
    }
    QByteArray queue = UsersOwnDefault();
    // An instance of a queue ("queue/instance") prints on the queue; an instance of no queue
    // ("/instance") names none, and the scheduler's own default stands, as for lp.
    if (const qsizetype slash = queue.indexOf('/'); slash >= 0) {
        queue.truncate(slash);
    }
    if (queue.isEmpty()) {
        return AskAboutQueue(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT));
    }
    return LookUpQueue(http, queue);
}

}  // namespace tabrino
