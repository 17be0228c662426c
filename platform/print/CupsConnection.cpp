#include "platform/print/CupsConnection.h"

#include <QFile>
#include <QList>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace tabrino {

namespace {

using Clock = std::chrono::steady_clock;

// How often libcups comes back to the deadline while it waits for a byte.
constexpr double kPollSeconds = 0.1;

// The longest answer taken: the program's requests ask for little, and their answers run to a
// few kilobytes; a scheduler that sends more than this is not one to print with.
constexpr qsizetype kLongestAnswer = qsizetype{1024} * 1024;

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
    if (got < 0 || body.bytes.size() > kLongestAnswer) {
        reply.message = httpStatus(HTTP_STATUS_ERROR);
        return reply;
    }
    IppMessage answer(ippNew());
    ipp_state_t state = IPP_STATE_IDLE;
    do {
        state = ippReadIO(&body, ReadAnswerBytes, 1, nullptr, answer.get());
    } while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR);
    if (state == IPP_STATE_ERROR) {
        // Taken as no answer, as libcups takes an answer it cannot read.
        reply.message = ippErrorString(reply.status);
        return reply;
    }
    reply.status = ippGetStatusCode(answer.get());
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

// No password is asked for on the program's connections: libcups's own prompt reads the
// terminal, which a desktop program does not have, and would wait for it without end.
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

// The queue's URI on the scheduler at the other end of `http`, by that connection's host and
// port, so that libcups takes what it is told about the queue as the scheduler's and asks for
// more on it. Empty when no URI can be made of the name.
QByteArray QueueUri(http_t* http, const QByteArray& queue) {
    char host[256] = "";
    httpGetHostname(http, host, sizeof host);
    char uri[HTTP_MAX_URI] = "";
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, host,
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
        return {notFound ? SchedulerAnswer::NotFound : SchedulerAnswer::NoAnswer, nullptr};
    }
    ipp_t* const answer = reply.answer.get();
    ipp_attribute_t* name = ippFindAttribute(answer, "printer-name", IPP_TAG_NAME);
    const QByteArray queue = name != nullptr ? ippGetString(name, 0, nullptr) : nullptr;
    const QByteArray uri = queue.isEmpty() ? QByteArray() : QueueUri(http, queue);
    if (uri.isEmpty()) {
        return {SchedulerAnswer::NotFound, nullptr};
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
    QueueLookup found{SchedulerAnswer::Found, std::move(dest)};
    ipp_attribute_t* changed =
        ippFindAttribute(answer, "printer-config-change-time", IPP_TAG_INTEGER);
    // The printer's clock, in the units of the change time (seconds, as CUPS counts them).
    ipp_attribute_t* now = ippFindAttribute(answer, "printer-up-time", IPP_TAG_INTEGER);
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

// The default the user chose for themselves, as lp reads it: LPDEST, else PRINTER (but not
// "lp", which some login scripts set), else the Default of the user's lpoptions, else that of
// the system's. Empty when the scheduler's own default is the one.
QByteArray UsersOwnDefault() {
    if (QByteArray name = qgetenv("LPDEST"); !name.isEmpty()) {
        return name;
    }
    if (QByteArray name = qgetenv("PRINTER"); !name.isEmpty() && name != "lp") {
        return name;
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

SchedulerReply Exchange(http_t* http, ipp_t* request, const char* resource) {
    const http_status_t sent = cupsSendRequest(http, request, resource, ippLength(request));
    if (sent != HTTP_STATUS_CONTINUE && sent != HTTP_STATUS_OK) {
        SchedulerReply reply;
        if (cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            reply.status = cupsLastError();
        }
        reply.message = cupsLastErrorString();
        return reply;
    }
    return ReadAnswer(http);
}

SchedulerReply FinishDocument(http_t* http) {
    // The chunk of no length that ends the document.
    if (httpWrite2(http, "", 0) < 0) {
        SchedulerReply reply;
        reply.message = httpStatus(HTTP_STATUS_ERROR);
        return reply;
    }
    return ReadAnswer(http);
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
    : http_(http), deadline_(Clock::now() + bound) {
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
    return Clock::now() >= deadline_;
}

QueueLookup LookUpQueue(http_t* http, const QByteArray& queue) {
    if (http == nullptr || queue.isEmpty()) {
        return {};
    }
    const QByteArray uri = QueueUri(http, queue);
    if (uri.isEmpty()) {
        return {SchedulerAnswer::NotFound, nullptr};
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
    if (queue.isEmpty()) {
        return AskAboutQueue(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT));
    }
    // An instance of a queue ("queue/instance") prints on the queue.
    if (const qsizetype slash = queue.indexOf('/'); slash >= 0) {
        queue.truncate(slash);
    }
    return LookUpQueue(http, queue);
}

SchedulerAnswer AskForQueue(const QByteArray& queue) {
    if (queue.isEmpty()) {
        return SchedulerAnswer::NotFound;
    }
    const CupsConnection http = ConnectToScheduler();
    if (http == nullptr) {
        return SchedulerAnswer::NoAnswer;
    }
    const RequestDeadline deadline(http.get());
    return LookUpQueue(http.get(), queue).answer;
}

bool SchedulerHasQueue(const QByteArray& queue) {
    return !queue.isEmpty() && AskForQueue(queue) == SchedulerAnswer::Found;
}

}  // namespace tabrino
