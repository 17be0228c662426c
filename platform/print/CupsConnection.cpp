#include "platform/print/CupsConnection.h"

#include <iterator>
#include <utility>

namespace tabrino {

namespace {

using Clock = std::chrono::steady_clock;

// How often libcups comes back to the deadline while it waits for a byte.
constexpr double kPollSeconds = 0.1;

struct IppFreer {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppFreer>;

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

}  // namespace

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
    // The URI names the scheduler by the host and port of this connection, so that libcups
    // takes what it is told about the queue as the scheduler's and asks for more on it.
    char host[256] = "";
    httpGetHostname(http, host, sizeof host);
    char uri[HTTP_MAX_URI] = "";
    if (httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, host,
                         httpAddrPort(httpGetAddress(http)), "/printers/%s",
                         queue.constData()) != HTTP_URI_STATUS_OK) {
        return {SchedulerAnswer::NotFound, nullptr};
    }
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                 cupsUser());
    static const char* const kWanted[] = {"printer-name", "media-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(kWanted)), nullptr, kWanted);
    const Ipp response(cupsDoRequest(http, request, "/"));
    const ipp_status_t status = cupsLastError();
    if (!response || status > IPP_STATUS_OK_EVENTS_COMPLETE) {
        const bool notFound = response != nullptr && status == IPP_STATUS_ERROR_NOT_FOUND;
        return {notFound ? SchedulerAnswer::NotFound : SchedulerAnswer::NoAnswer, nullptr};
    }
    cups_dest_t* dests = nullptr;
    cupsAddDest(queue.constData(), nullptr, 0, &dests);
    Destination dest(dests);
    if (!dest) {
        return {};
    }
    dest->num_options =
        cupsAddOption("printer-uri-supported", uri, dest->num_options, &dest->options);
    if (ipp_attribute_t* media = ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO);
        media != nullptr && ippGetString(media, 0, nullptr) != nullptr) {
        dest->num_options = cupsAddOption("media", ippGetString(media, 0, nullptr),
                                          dest->num_options, &dest->options);
    }
    return {SchedulerAnswer::Found, std::move(dest)};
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
