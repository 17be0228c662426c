#pragma once

#include <cups/cups.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "platform/LabelPrinting.h"

namespace tabrino {

// The print path's own log: each request, its answer's status, deadlines passed and requests
// sent again; never a password. Off unless QT_LOGGING_RULES turns on "tabrino.print.debug".
Q_DECLARE_LOGGING_CATEGORY(lcPrint)

// Wipes the credentials libcups keeps in `http` (WipeCredentials), then closes it.
struct HttpCloser {
    void operator()(http_t* http) const;
};
using CupsConnection = std::unique_ptr<http_t, HttpCloser>;

// How long connecting to the scheduler may take, and how long one request on the connection may
// take as a whole: sending it and reading the answer, however slowly that comes.
constexpr std::chrono::milliseconds kConnectBound{2000};
constexpr std::chrono::milliseconds kRequestBound{5000};

enum class Refusal;

// A connection to the scheduler the user's CUPS set-up names (CUPS_SERVER, client.conf, a
// domain socket path or host:port), or null when it cannot be had within kConnectBound, and then
// in `why` whether it was refused at once (NotRunning) or not had in time (NoAnswer). Until a
// RequestDeadline is set on it, every wait on it gives up after kRequestBound; libcups never
// asks for a password on it unless a PasswordCallback is set meanwhile.
CupsConnection ConnectToScheduler(Refusal* why = nullptr);

// Wipes what libcups keeps of a password on `http` for as long as it lives: the authorisation
// string (httpGetAuthString) and the Authorization field (httpGetField) it sends with each
// request, and their copies in the connection's own buffers; then drops the string. The next
// request on `http` then goes without credentials.
void WipeCredentials(http_t* http);

// A connection's host as a request to it is addressed: the name libcups has for it.
QByteArray HostOf(http_t* http);

// What became of a request, from what the connection saw, as the user is told it: the one
// outcome that goes from the exchange to the message.
enum class Refusal {
    None,             // it was accepted
    NeedsPassword,    // the scheduler wants to know who asks (HTTP 401)
    NotAllowed,       // it knows, and does not allow it (HTTP 403, IPP forbidden)
    NeedsEncryption,  // it takes the request only over an encrypted connection (HTTP 426)
    Busy,             // it said it is busy for now (server-error-busy, or an HTTP 503 it sent)
    TooManyJobs,      // it holds as many jobs as it takes
    Unreadable,       // it answered with something that cannot be read: not HTTP, not IPP
    TooSlow,          // its answer began to come, but was not whole by the deadline
    NoAnswer,         // nothing came back by the deadline
    Closed,           // it closed the connection without an answer
    NotRunning,       // the connection was refused at once: no scheduler listens there
    NotSent,          // the request or its document could not be written whole
    Refused,          // it answered no for a reason of its own, given in its message
};

// Whether `refusal` is an answer the scheduler gave whole (so a job it refused does not exist),
// rather than an exchange that broke off, after which it may hold the job.
bool SchedulerAnswered(Refusal refusal);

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
    // The whole bound again from now: the time the user spent in a dialog the exchange opened
    // (a password asked for) is not the scheduler's.
    void Restart();
    // Whether this is the deadline of `http`, and when it falls.
    bool On(http_t* http) const { return http == http_; }
    const std::chrono::steady_clock::time_point* When() const { return &deadline_; }

    // `answer`, as it stands at this deadline: a "not there" that came only as the deadline
    // passed may be the deadline's doing, and is taken as no answer.
    Answer Settled(Answer answer) const;
    // The same, with what the scheduler said: a "not there" the deadline made no answer said
    // nothing of its own, and `refusal` becomes NoAnswer.
    Answer Settled(Answer answer, Refusal& refusal) const;

private:
    http_t* http_;
    std::chrono::milliseconds bound_;
    std::chrono::steady_clock::time_point deadline_;
    const RequestDeadline* outer_;  // the deadline this one stands in for on this thread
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
    // The HTTP status the answer came with; HTTP_STATUS_ERROR when none came.
    http_status_t http = HTTP_STATUS_ERROR;
    // Without a whole answer: what the connection saw instead (NoAnswer, TooSlow, Unreadable,
    // Closed, NotRunning).
    Refusal broken = Refusal::NoAnswer;
    // With a document: all of it went to the scheduler, so the job may exist even without an
    // answer.
    bool documentWhole = false;
    QByteArray message;  // the answer's status-message, or the status's own name

    bool Accepted() const { return answer != nullptr && status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
};

// The refusal `reply` tells of.
Refusal RefusalOf(const SchedulerReply& reply);

// Which kind of request the scheduler refused: a job, or a question about a printer (which is
// the default, what papers it has).
enum class RefusedRequest {
    Job,
    Question,
};

// What the user is told of `refusal` of a `request`: what the scheduler did, with `message`,
// its own word for it, where the refusal quotes it.
QString RefusalCause(Refusal refusal, const QByteArray& message = {},
                     RefusedRequest request = RefusedRequest::Job);
// What the user may do about `refusal` of a `request`; "" where there is nothing to advise.
QString RefusalAdvice(Refusal refusal, RefusedRequest request = RefusedRequest::Job);
// The cause with its advice, in one text.
QString RefusalText(Refusal refusal, const QByteArray& message = {},
                    RefusedRequest request = RefusedRequest::Job);

// Writes one piece of a document on `http`, in the middle of a request; true only when all of
// it went.
using DocumentWriter = std::function<bool(http_t* http, const char* data, std::size_t size)>;

// Sends `request` (which stays the caller's) to `resource` on `http`, followed by `document`
// when there is one (written in pieces through `writer`), and reads the answer, under the
// deadline the caller has set. libcups sends the request (with its own handling of
// authentication and of a connection to be made anew); the answer is then read whole before it
// is parsed. (libcups's own reading takes an answer attribute by attribute, and on a connection
// with a bound it waits on the socket before each of those reads.)
SchedulerReply Exchange(http_t* http, ipp_t* request, const char* resource,
                        const QByteArray& document = {}, const DocumentWriter& writer = {});

// The resource part ("/printers/NAME") of a printer URI; empty when it has none.
QByteArray ResourceOf(const char* uri);

struct DestFreer {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Destination = std::unique_ptr<cups_dest_t, DestFreer>;

// What asking the scheduler about a queue found.
struct QueueLookup {
    // NotThere: the scheduler answered that it has no such queue (or no default).
    Answer answer = Answer::NoAnswer;
    Destination dest;  // with Found: the queue, its printer URI, device URI and default medium
    // With Found: when the queue's configuration last changed, and whether the printer's clock
    // had moved on from then when it answered (another change in that same second would leave
    // the time as it is). 0 and false when the scheduler does not say.
    long configChanged = 0;
    bool changedBeforeAnswer = false;
    long upTime = 0;  // the printer's clock as it answered; 0 when it does not say
    // With NoAnswer: what the scheduler said instead, and its own word for it.
    Refusal refusal = Refusal::NoAnswer;
    // {} keeps -Wmissing-field-initializers quiet where a return names only the answer.
    QByteArray message{};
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

// The answer to a password question libcups asks while it authenticates a request: true with
// the user name and password to try, false when the user gave none.
using PasswordQuestion = std::function<bool(QByteArray& user, QByteArray& password)>;

// While it lives, a scheduler that asks who sends a request on this thread is answered through
// `question`, for libcups to authenticate with (Basic or Digest; Negotiate and local
// certificates need no password and are tried by libcups first). The password handed over is
// wiped once libcups has taken it, and as this ends; `deadline`, the exchange's, starts over
// once the question is answered. Before and after, no password is asked for.
class PasswordCallback {
public:
    PasswordCallback(PasswordQuestion question, RequestDeadline*& deadline);
    ~PasswordCallback();
    PasswordCallback(const PasswordCallback&) = delete;
    PasswordCallback& operator=(const PasswordCallback&) = delete;

    // True when the last question was answered with no password (Cancel).
    bool Cancelled() const { return cancelled_; }
    // Wipes the password last handed to libcups, and the "user:password" libcups made of it in
    // the connection it was asked for.
    void Wipe();

private:
    static const char* Respond(const char* prompt, http_t* http, const char* method,
                               const char* resource, void* data);

    PasswordQuestion question_;
    RequestDeadline*& deadline_;
    QByteArray password_;
    http_t* askedFor_ = nullptr;  // the connection the last password was given for
    bool cancelled_ = false;
};

}  // namespace tabrino
