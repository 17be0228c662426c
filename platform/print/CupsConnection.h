#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <chrono>
#include <memory>

namespace tabrino {

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
using CupsConnection = std::unique_ptr<http_t, HttpCloser>;

// How long connecting to the scheduler may take, and how long one request on the connection may
// take as a whole: sending it and reading the answer, however slowly that comes.
constexpr std::chrono::milliseconds kConnectBound{2000};
constexpr std::chrono::milliseconds kRequestBound{5000};

// A connection to the scheduler the user's CUPS set-up names (CUPS_SERVER, client.conf, a
// domain socket path or host:port), or null when it cannot be had within kConnectBound. Until a
// RequestDeadline is set on it, every wait on it gives up after kRequestBound; libcups never
// asks for a password on it (a scheduler that wants one is one that cannot be used here).
CupsConnection ConnectToScheduler();

// The deadline of the exchanges made while it lives: libcups looks at the clock every tenth of
// a second while it waits on the connection, and gives up once the deadline has passed, so an
// answer that stalls, or trickles in with pauses of a tenth of a second or more, is cut off too.
// Make one around each call that talks to the scheduler (several calls may share one, which then
// bounds them together); one at a time on a connection: its end puts back the connection's plain
// per-wait bound.
class RequestDeadline {
public:
    explicit RequestDeadline(http_t* http, std::chrono::milliseconds bound = kRequestBound);
    ~RequestDeadline();
    RequestDeadline(const RequestDeadline&) = delete;
    RequestDeadline& operator=(const RequestDeadline&) = delete;

    // True once the deadline has passed: whatever failed since then failed for that.
    bool Passed() const;

private:
    http_t* http_;
    std::chrono::steady_clock::time_point deadline_;
};

struct IppFreer {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using IppMessage = std::unique_ptr<ipp_t, IppFreer>;

// The scheduler's answer to one request, as the program reads it.
struct SchedulerReply {
    IppMessage answer;  // null when no whole answer came
    // The answer's status, or IPP_STATUS_ERROR_SERVICE_UNAVAILABLE without an answer.
    ipp_status_t status = IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    QByteArray message;  // the answer's status-message, or the status's own name

    bool Accepted() const { return answer != nullptr && status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
};

// Sends `request` (which stays the caller's) to `resource` on `http` and reads the answer, under
// the deadline the caller has set. libcups sends it (with its own handling of authentication and
// of a connection to be made anew); the answer is then read whole before it is parsed. (libcups's
// own reading takes an answer attribute by attribute, and on a connection with a bound it waits
// on the socket before each of those reads: about a hundred waits for the two answers of a job.)
SchedulerReply Exchange(http_t* http, ipp_t* request, const char* resource);

// The answer to the request whose document has just been written on `http` (after
// cupsStartDestDocument and cupsWriteRequestData), read whole as Exchange reads it; in place of
// cupsFinishDestDocument.
SchedulerReply FinishDocument(http_t* http);

// The resource part ("/printers/NAME") of a printer URI; empty when it has none.
QByteArray ResourceOf(const char* uri);

struct DestFreer {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, DestFreer>;

struct DestInfoFreer {
    void operator()(cups_dinfo_t* info) const { cupsFreeDestInfo(info); }
};
// libcups's full description of a destination. It points into the destination it was made
// from, which must outlive it.
using DestInfo = std::unique_ptr<cups_dinfo_t, DestInfoFreer>;

// What asking the scheduler about a queue found.
enum class SchedulerAnswer {
    Found,
    NotFound,  // the scheduler answered that it has no such queue (or no default)
    NoAnswer,  // no connection, or no answer within the bound
};

struct QueueLookup {
    SchedulerAnswer answer = SchedulerAnswer::NoAnswer;
    Destination dest;  // with Found: the queue, its printer URI, device URI and default medium
    // With Found: when the queue's configuration last changed, and whether the printer's clock
    // had moved on from then when it answered (another change in that same second would leave
    // the time as it is). 0 and false when the scheduler does not say.
    long configChanged = 0;
    bool changedBeforeAnswer = false;
};

// The named queue as the scheduler on `http` describes it, asked with one request under the
// deadline the caller has set. (cupsGetNamedDest is not used for a named queue: when its
// request fails it asks again on libcups's own default connection, which waits without end.)
QueueLookup LookUpQueue(http_t* http, const QByteArray& queue);

// The user's default destination as lp finds it (LPDEST or PRINTER, then the user's lpoptions,
// then the scheduler's own default), looked up as LookUpQueue does it, under the caller's
// deadline. NotFound: there is no default, or it names a queue the scheduler does not have.
// (cupsGetNamedDest would ask for each size the printer knows, and on a failure again on
// libcups's own default connection, which waits without end.)
QueueLookup LookUpDefaultQueue(http_t* http);

// The scheduler's answer, within the bound, to whether it has the named queue.
SchedulerAnswer AskForQueue(const QByteArray& queue);

// True when the scheduler answers, within the bound, that it has the named queue.
bool SchedulerHasQueue(const QByteArray& queue);

}  // namespace tabrino
