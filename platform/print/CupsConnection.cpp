#include "platform/print/CupsConnection.h"

#include <malloc.h>
#include <strings.h>

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <algorithm>
#include <array>
#include <cerrno>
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

// The deadline in force on this thread, for the waits of the program's own (libcups does not
// hand its timeout callback back).
thread_local const RequestDeadline* tDeadline = nullptr;

// Whether the answer on `http` began to come (or the connection ended) before the deadline in
// force on it: libcups's reading of the status line throws away what part of it came, so what
// is cut off after this was too slow, not missing.
bool AnswerBegan(http_t* http, const std::chrono::steady_clock::time_point* deadline) {
    constexpr int kPollMilliseconds = 100;
    while (deadline != nullptr && httpWait(http, kPollMilliseconds) == 0) {
        if (Clock::now() >= *deadline) {
            return false;
        }
    }
    return true;
}

// What a connection that gave up, or was given up on, saw of the scheduler, by the error
// libcups left on it: a refusal at once, a line that is not HTTP, the other end closing it, or
// the deadline, with part of an answer come or none.
Refusal BrokenOff(http_t* http) {
    switch (httpError(http)) {
        case ECONNREFUSED:
        case ENOENT:  // a domain socket that is not there
            return Refusal::NotRunning;
        case EINVAL:  // libcups's word for a status or header line it cannot parse
            return Refusal::Unreadable;
        case EPIPE:
        case ECONNRESET:
            return Refusal::Closed;
        default:
            // Part of a line that came before the deadline waits in the connection's buffer.
            return httpGetReady(http) > 0 ? Refusal::TooSlow : Refusal::NoAnswer;
    }
}

// What cut off an answer that had begun to come: what BrokenOff finds, and where it finds no
// cause, the deadline, which the answer did not meet.
Refusal CutOff(http_t* http) {
    const Refusal seen = BrokenOff(http);
    return seen == Refusal::NoAnswer ? Refusal::TooSlow : seen;
}

// The answer on `http` once its request has gone whole, as cupsGetResponse waits for it, but with
// its body read in large pieces and parsed from memory.
SchedulerReply ReadAnswer(http_t* http, const std::chrono::steady_clock::time_point* deadline) {
    SchedulerReply reply;
    if (!AnswerBegan(http, deadline)) {
        reply.message = httpStatus(HTTP_STATUS_ERROR);
        return reply;
    }
    http_status_t status = HTTP_STATUS_ERROR;
    do {
        status = httpUpdate(http);
    } while (status == HTTP_STATUS_CONTINUE);
    reply.http = status;
    if (status != HTTP_STATUS_OK) {
        if (status != HTTP_STATUS_ERROR) {
            httpFlush(http);
        } else {
            reply.broken = CutOff(http);
        }
        // As libcups words a refusal at the HTTP level.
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
    if (body.bytes.size() > kLongestAnswer) {
        reply.http = HTTP_STATUS_ERROR;
        reply.broken = Refusal::Unreadable;
        reply.message = httpStatus(HTTP_STATUS_ERROR);
        return reply;
    }
    // libcups ends a read the deadline gave up on as it ends the body (0), so a body is whole
    // only once the connection waits for the next request.
    if (got < 0 || httpGetState(http) != HTTP_STATE_WAITING) {
        reply.http = HTTP_STATUS_ERROR;
        reply.broken = CutOff(http);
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
        reply.broken = Refusal::Unreadable;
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

// Zeroes every copy of `secret` within the `size` bytes at `memory`.
void WipeWithin(void* memory, std::size_t size, const char* secret, std::size_t length) {
    if (length == 0 || size < length) {
        return;
    }
    auto* bytes = static_cast<char*>(memory);
    for (char* at = bytes;
         (at = static_cast<char*>(memmem(at, size - static_cast<std::size_t>(at - bytes), secret,
                                         length))) != nullptr;) {
        explicit_bzero(at, length);
        at += length;
    }
}

// Zeroes every copy of `secret` in the memory libcups holds for `http` itself (its fields, and
// its read and write buffers). libcups keeps the "user:password" it makes for Basic, and the
// last request's headers, there without handing them out, so they are found by their bytes.
void WipeWithinConnection(http_t* http, const char* secret, std::size_t length) {
    WipeWithin(http, malloc_usable_size(http), secret, length);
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
const char* const kQueueAttributes[] = {"printer-name",    "media-default",
                                        "device-uri",      "printer-location",
                                        "printer-up-time", "printer-config-change-time"};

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
    AddOptionFrom(answer, "printer-location", "printer-location", *dest);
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
            return reply.broken;
        default:
            return Refusal::Refused;
    }
    if (reply.answer == nullptr) {
        return reply.broken;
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

namespace {

// The scheduler's own words as a part of a sentence of ours, which brings its own full stop:
// "... is not accepting jobs." comes without its own.
QString SchedulersWords(const QByteArray& message) {
    QString said = QString::fromUtf8(message).trimmed();
    while (said.endsWith(QLatin1Char('.')) && !said.endsWith(QLatin1String("..."))) {
        said.chop(1);
    }
    return said;
}

}  // namespace

bool SchedulerAnswered(Refusal refusal) {
    switch (refusal) {
        case Refusal::Unreadable:
        case Refusal::TooSlow:
        case Refusal::NoAnswer:
        case Refusal::Closed:
        case Refusal::NotRunning:
        case Refusal::NotSent:
            return false;
        default:
            return true;
    }
}

QString RefusalCause(Refusal refusal, const QByteArray& message, RefusedRequest request) {
    const QString said = InertText(SchedulersWords(message));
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
        case Refusal::TooSlow:
            return Tr::tr(
                "The printing system (CUPS) answered too slowly: its answer had not come whole "
                "after a few seconds.");
        case Refusal::NoAnswer:
            return Tr::tr("The printing system (CUPS) did not answer in time.");
        case Refusal::Closed:
            return Tr::tr("The printing system (CUPS) closed the connection without answering.");
        case Refusal::NotRunning:
            return Tr::tr("The printing system (CUPS) refused the connection: it is not running.");
        case Refusal::NotSent:
            return Tr::tr("The label could not be sent to the printing system (CUPS) whole.");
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
        // libcups answers a connection it could not make anew (after a password was asked for,
        // say) with a 503 of its own: the scheduler said nothing, busy least of all.
        if (sent == HTTP_STATUS_SERVICE_UNAVAILABLE &&
            httpGetStatus(http) != HTTP_STATUS_SERVICE_UNAVAILABLE) {
            reply.http = HTTP_STATUS_ERROR;
            reply.status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
        }
        if (reply.http == HTTP_STATUS_ERROR) {
            reply.broken = BrokenOff(http);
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
            reply.broken = httpError(http) == 0 ? Refusal::NotSent : BrokenOff(http);
            reply.message = httpStatus(HTTP_STATUS_ERROR);
            qCDebug(lcPrint) << "document broke off after" << at << "bytes";
            return reply;
        }
    }
    const bool bounded = tDeadline != nullptr && tDeadline->On(http);
    SchedulerReply reply = ReadAnswer(http, bounded ? tDeadline->When() : nullptr);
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

CupsConnection ConnectToScheduler(Refusal* why) {
    cupsSetPasswordCB2(NoPassword, nullptr);
    // cupsServer() gives a host name (its port then comes from ippPort()) or a socket path,
    // which httpConnect2 opens as a local socket. Made first and connected after, so that a
    // connection that cannot be had leaves its error to be read.
    CupsConnection http(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr));
    const Clock::time_point start = Clock::now();
    if (http && httpReconnect2(http.get(), Milliseconds(kConnectBound), nullptr) != 0) {
        // libcups gives one error for every address that failed (EHOSTDOWN); one that failed
        // well before the bound was refused at once.
        if (why != nullptr) {
            *why =
                Clock::now() - start < kConnectBound / 2 ? Refusal::NotRunning : Refusal::NoAnswer;
        }
        qCDebug(lcPrint) << "no connection:" << std::strerror(httpError(http.get()));
        return nullptr;
    }
    if (!http) {
        if (why != nullptr) {
            *why = Refusal::NoAnswer;
        }
        return nullptr;
    }
    // Until a deadline is set: no single wait longer than the bound.
    httpSetTimeout(http.get(), std::chrono::duration<double>(kRequestBound).count(), nullptr,
                   nullptr);
    return http;
}

void HttpCloser::operator()(http_t* http) const {
    WipeCredentials(http);
    httpClose(http);
}

void WipeCredentials(http_t* http) {
    if (http == nullptr) {
        return;
    }
    char* auth = httpGetAuthString(http);
    const std::size_t length = auth != nullptr ? std::strlen(auth) : 0;
    if (length > 0) {
        // Its copies first (the last request's headers hold it), found by its bytes: a copy of
        // the string is taken for that, and wiped with it.
        QByteArray secret(auth, static_cast<qsizetype>(length));
        WipeWithinConnection(http, secret.constData(), length);
        explicit_bzero(secret.data(), length);
        explicit_bzero(auth, length);
    }
    // libcups hands the field out as text to read; the memory behind it is the connection's own,
    // written again with each request.
    if (const char* field = httpGetField(http, HTTP_FIELD_AUTHORIZATION); field != nullptr) {
        explicit_bzero(const_cast<char*>(field), std::strlen(field));
    }
    httpSetAuthString(http, nullptr, nullptr);
}

RequestDeadline::RequestDeadline(http_t* http, std::chrono::milliseconds bound)
    : http_(http), bound_(bound), deadline_(Clock::now() + bound), outer_(tDeadline) {
    tDeadline = this;
    if (http_ != nullptr) {
        httpSetTimeout(http_, kPollSeconds, WaitOnUntil, &deadline_);
    }
}

RequestDeadline::~RequestDeadline() {
    tDeadline = outer_;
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
    if (askedFor_ != nullptr && !password_.isEmpty()) {
        // libcups keeps "user:password" in the connection, out of reach of its interface.
        QByteArray tail = ':' + password_;
        WipeWithinConnection(askedFor_, tail.constData(), static_cast<std::size_t>(tail.size()));
        explicit_bzero(tail.data(), static_cast<std::size_t>(tail.size()));
    }
    // In place: the bytes libcups was handed, shared with whoever gave them. (A literal is
    // read-only, and has nothing to wipe that the program made.)
    if (password_.data_ptr().isMutable()) {
        explicit_bzero(const_cast<char*>(password_.constData()),
                       static_cast<std::size_t>(password_.size()));
    }
    password_.clear();
}

const char* PasswordCallback::Respond(const char* /*prompt*/, http_t* http, const char* /*method*/,
                                      const char* /*resource*/, void* data) {
    auto* self = static_cast<PasswordCallback*>(data);
    self->Wipe();
    self->askedFor_ = http;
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
