/*
 * Runs a one-thread HTTP/IPP server on a loopback port that plays a print queue and spoils chosen
 * answers on purpose. Start() opens the socket and starts Serve(), which accepts one client at a
 * time and gives it to ServeClient(). That reads a request, has Answer() build the IPP reply and
 * judge whether it is a hostile one, wraps the reply in HTTP and passes it to Deliver(), which
 * sends it whole or in a disturbed way. The settings are stored before the thread starts, the
 * counters read from outside are atomic, and stop_ is what the thread's loops watch so that Stop()
 * can join it.
 */
#include "support/FakeIppServer.h"

#include <cups/cups.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace tabrino::test {

namespace {

// Frees whole IPP messages. Collections built as attribute values are passed around as raw
// pointers instead and released by hand once they have been added.
struct IppFreer {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppFreer>;

// A read position in a request body. It refers to the bytes without copying them, so the array
// must outlive the reader.
struct Reader {
    const QByteArray& data;
    qsizetype at = 0;
};

// Read callback for ippReadIO. It hands out the smaller of what is asked for and what is left:
// with 10 bytes left and 16 asked for it gives 10, then 0, so a body cut short ends the parse
// instead of reading past the array.
ssize_t ReadFrom(void* context, ipp_uchar_t* buffer, size_t bytes) {
    auto* reader = static_cast<Reader*>(context);
    const qsizetype count =
        std::min<qsizetype>(static_cast<qsizetype>(bytes), reader->data.size() - reader->at);
    std::memcpy(buffer, reader->data.constData() + reader->at, static_cast<size_t>(count));
    reader->at += count;
    return count;
}

// Write callback for ippWriteIO. The array grows as needed, so it reports the full count each
// time.
ssize_t WriteTo(void* context, ipp_uchar_t* buffer, size_t bytes) {
    static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer),
                                              static_cast<qsizetype>(bytes));
    return static_cast<ssize_t>(bytes);
}

QByteArray Encoded(ipp_t* ipp) {
    QByteArray bytes;
    ippWriteIO(&bytes, WriteTo, 1, nullptr, ipp);
    return bytes;
}

// send() may take only part of the bytes, so this goes on from where it stopped. MSG_NOSIGNAL
// turns a client that hung up into a false result; without it SIGPIPE would end the whole test
// program. After false, part of the data may already have gone out.
bool SendAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, static_cast<size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        data += sent;
        size -= sent;
    }
    return true;
}

// Sizes are in hundredths of a millimetre, so 10000 is 100 mm. The caller owns the returned
// collection.
ipp_t* MediaSize(int width, int length) {
    ipp_t* size = ippNew();
    ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", width);
    ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", length);
    return size;
}

ipp_t* MediaRange(int minWidth, int maxWidth, int minLength, int maxLength) {
    ipp_t* size = ippNew();
    ippAddRange(size, IPP_TAG_ZERO, "x-dimension", minWidth, maxWidth);
    ippAddRange(size, IPP_TAG_ZERO, "y-dimension", minLength, maxLength);
    return size;
}

// One media-col value: the size and margins of 1/4 inch (635) about.
ipp_t* MediaCol(ipp_t* size) {
    ipp_t* col = ippNew();
    ippAddCollection(col, IPP_TAG_ZERO, "media-size", size);
    // The attribute holds its own reference to the collection, so this gives up only the one
    // passed in. The caller must not use or delete size afterwards.
    ippDelete(size);
    for (const char* margin :
         {"media-bottom-margin", "media-left-margin", "media-right-margin", "media-top-margin"}) {
        ippAddInteger(col, IPP_TAG_ZERO, IPP_TAG_INTEGER, margin, 635);
    }
    return col;
}

// Takes over the caller's reference to each value, so the pointers in the list are spent after the
// call. An empty list adds no attribute at all, which is how a queue without a range goes without
// media-size-supported.
void AddCollections(ipp_t* ipp, const char* name, const QList<ipp_t*>& values) {
    if (values.isEmpty()) {
        return;
    }
    ippAddCollections(ipp, IPP_TAG_PRINTER, name, static_cast<int>(values.size()),
                      const_cast<const ipp_t**>(values.data()));
    for (ipp_t* value : values) {
        ippDelete(value);
    }
}

}  // namespace

// The thread uses this object's members and must be joined first; destroying a joinable
// std::thread would also terminate the program.
FakeIppServer::~FakeIppServer() {
    Stop();
}

// Stops an earlier run before anything else, so that behaviour_ is not replaced while the old
// thread still reads it.
bool FakeIppServer::Start(const Behaviour& behaviour) {
    Stop();
    behaviour_ = behaviour;
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) {
        return false;
    }
    // The port stays 0, so the system picks a free one at bind; getsockname() then writes it back
    // into address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        ::close(listener_);
        listener_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    // Stop() above left this true. It must be cleared before the thread starts, or Serve() would
    // end at once.
    stop_ = false;
    requests_ = 0;
    thread_ = std::thread(&FakeIppServer::Serve, this);
    return true;
}

// The order matters: set the flag, join, and only then close the listener, so the thread never
// polls a descriptor that is closed or already reused. Calling it twice, or before Start(), does
// no harm to the state.
void FakeIppServer::Stop() {
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
        listener_ = -1;
    }
}

QString FakeIppServer::Address() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

// Clients are served one after another; a second connection waits in the listen backlog until the
// first is closed.
void FakeIppServer::Serve() {
    while (!stop_) {
        pollfd wait{listener_, POLLIN, 0};
        // The short timeout lets the loop look at stop_ about every 50 ms while no client comes.
        if (::poll(&wait, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client >= 0) {
            ServeClient(client);
            ::close(client);
        }
    }
}

// True once the client has closed its end; waits up to `waitMilliseconds` for that.
bool FakeIppServer::ClientGone(int client, int waitMilliseconds) {
    pollfd wait{client, POLLIN, 0};
    if (::poll(&wait, 1, waitMilliseconds) <= 0) {
        return false;
    }
    char byte = 0;
    // A readable socket means either data or a closed end. Peeking tells them apart and leaves any
    // data in place: 0 is an orderly close, a negative result an error, and a positive one means
    // the client is still there.
    return ::recv(client, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
}

// Handles requests on one connection until the client leaves, the server stops or a delivery calls
// for closing. Returning is what makes Serve() close the socket. Bytes not yet used stay in input
// from one round to the next.
void FakeIppServer::ServeClient(int client) {
    QByteArray input;
    while (!stop_) {
        const qsizetype headerEnd = input.indexOf("\r\n\r\n");
        if (headerEnd < 0) {
            pollfd wait{client, POLLIN, 0};
            if (::poll(&wait, 1, 50) <= 0) {
                continue;
            }
            char chunk[65536];
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) {
                return;
            }
            input.append(chunk, got);
            continue;
        }
        // Header names are case-insensitive, so the search runs on a lower-case copy; the body is
        // later cut from the untouched input.
        const QByteArray headers = input.left(headerEnd).toLower();
        qsizetype contentLength = 0;
        for (const QByteArray& line : headers.split('\n')) {
            if (line.startsWith("content-length:")) {
                // 15 is the length of "content-length:", and trimming drops the carriage return
                // that splitting at the newline leaves. Without this header the length stays 0 and
                // the body is empty.
                contentLength = line.mid(15).trimmed().toLongLong();
            }
        }
        // A client that sends this header may hold its body back until it is told to go on, so the
        // interim answer has to go out before the body is awaited.
        if (headers.contains("expect: 100-continue")) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            SendAll(client, kContinue, sizeof kContinue - 1);
        }
        // The 4 counts the blank line that ends the headers: with headerEnd 200 and a length of
        // 210, the request is whole at 414 bytes.
        while (!stop_ && input.size() < headerEnd + 4 + contentLength) {
            char chunk[65536];
            const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
            if (got <= 0) {
                return;
            }
            input.append(chunk, got);
        }
        const QByteArray body = input.mid(headerEnd + 4, contentLength);
        // Removes just this request, so the start of a following one that came in the same read is
        // kept.
        input.remove(0, headerEnd + 4 + contentLength);
        ++requests_;
        bool hostile = false;
        // Runs even when the answer will be dropped or replaced, so a Print-Job can be recorded
        // although its client never gets a proper reply.
        QByteArray ipp = Answer(body, hostile);
        if (hostile && behaviour_.delivery == Delivery::Drop) {
            return;
        }
        if (hostile && behaviour_.delivery == Delivery::NotHttp) {
            static const char kNotHttp[] = "\x16\x03\x01 no HTTP here \x7f\x00\x01\r\n\r\n";
            // sizeof rather than strlen, because the literal has a zero byte in its middle; the 1
            // taken off is its terminator.
            SendAll(client, kNotHttp, sizeof kNotHttp - 1);
            return;
        }
        if (hostile && behaviour_.delivery == Delivery::Garbage) {
            ipp = QByteArray(64, 'x');
        }
        const bool endless = hostile && behaviour_.delivery == Delivery::Endless;
        QByteArray answer;
        if (hostile && behaviour_.delivery == Delivery::HttpStatus) {
            answer = QByteArrayLiteral("HTTP/1.1 ") + QByteArray::number(behaviour_.httpStatus) +
                     ' ' + httpStatus(static_cast<http_status_t>(behaviour_.httpStatus)) +
                     "\r\nContent-Length: 0\r\n";
            // HTTP requires a 401 to name an authentication scheme.
            if (behaviour_.httpStatus == HTTP_STATUS_UNAUTHORIZED) {
                answer += "WWW-Authenticate: Basic realm=\"CUPS\"\r\n";
            }
            answer += "\r\n";
        } else {
            // The endless answer starts with the real IPP message but announces far more, so the
            // client has reason to keep reading the filler.
            answer = QByteArrayLiteral(
                         "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
                         "Content-Length: ") +
                     (endless ? QByteArrayLiteral("2000000000") : QByteArray::number(ipp.size())) +
                     "\r\n\r\n" + ipp;
        }
        Deliver(client, answer, hostile);
        // After a disturbed delivery the connection is closed, even where a trickled answer got
        // through to its last byte.
        if (hostile && !ByItself(behaviour_.delivery)) {
            return;
        }
    }
}

bool FakeIppServer::ByItself(Delivery delivery) {
    return delivery == Delivery::Whole || delivery == Delivery::Busy ||
           delivery == Delivery::HttpStatus || delivery == Delivery::TooManyJobs ||
           delivery == Delivery::Garbage || delivery == Delivery::OffStatus;
}

// Drop and NotHttp have returned in ServeClient(), so what remains after the cases below is
// Trickle.
void FakeIppServer::Deliver(int client, const QByteArray& bytes, bool hostile) {
    if (!hostile || ByItself(behaviour_.delivery)) {
        SendAll(client, bytes.constData(), bytes.size());
        return;
    }
    if (behaviour_.delivery == Delivery::Endless) {
        SendAll(client, bytes.constData(), bytes.size());
        const QByteArray filler(65536, '\0');
        // Ends when the client closes its side and a send fails, or when the server is stopped.
        while (!stop_ && SendAll(client, filler.constData(), filler.size())) {
        }
        return;
    }
    if (behaviour_.delivery == Delivery::StallAfter) {
        // The count covers the HTTP headers too: the default 60 cuts a 200 answer within the name
        // Content-Length. A negative setting sends half, such as 150 of 300 bytes, and a setting
        // beyond the answer's size sends all of it.
        const qsizetype part =
            behaviour_.stallAfterBytes < 0 ? bytes.size() / 2 : behaviour_.stallAfterBytes;
        SendAll(client, bytes.constData(), std::min<qsizetype>(part, bytes.size()));
        // The connection is held open in silence, so the client has to give up by itself instead
        // of seeing a close.
        while (!stop_ && !ClientGone(client, 50)) {
        }
        return;
    }
    for (qsizetype i = 0; i < bytes.size() && !stop_; ++i) {
        if (!SendAll(client, bytes.constData() + i, 1)) {
            return;
        }
        const auto until = std::chrono::steady_clock::now() +
                           std::chrono::milliseconds(behaviour_.trickleMilliseconds);
        // The pause is split into waits of up to 50 ms, so a stop or a departed client is noticed
        // long before a 2000 ms pause is over.
        while (!stop_ && std::chrono::steady_clock::now() < until) {
            if (ClientGone(client, 50)) {
                return;
            }
        }
    }
}

// Builds the encoded reply and sets hostile for the caller. Refusals that are valid or nearly
// valid IPP are made here; disturbances of HTTP or of timing are left to ServeClient() and
// Deliver().
QByteArray FakeIppServer::Answer(const QByteArray& body, bool& hostile) {
    const Ipp request(ippNew());
    Reader reader{body};
    ippReadIO(&reader, ReadFrom, 1, nullptr, request.get());
    const ipp_op_t operation = ippGetOperation(request.get());
    // Takes over the request's id and version, which the client expects to find in the reply.
    const Ipp response(ippNewResponse(request.get()));
    bool mediaDatabase = false;
    if (ipp_attribute_t* wanted =
            ippFindAttribute(request.get(), "requested-attributes", IPP_TAG_KEYWORD)) {
        // Both a printer query and a destination query are Get-Printer-Attributes; asking for this
        // keyword by name is what marks the latter for Target::DestinationInfo.
        mediaDatabase = ippContainsString(wanted, "media-col-database") != 0;
    }
    const char* uri = nullptr;
    if (ipp_attribute_t* printer = ippFindAttribute(request.get(), "printer-uri", IPP_TAG_URI)) {
        uri = ippGetString(printer, 0, nullptr);
    }
    hostile =
        behaviour_.target == Target::Every ||
        (behaviour_.target == Target::DefaultPrinter && operation == IPP_OP_CUPS_GET_DEFAULT) ||
        (behaviour_.target == Target::DestinationInfo &&
         operation == IPP_OP_GET_PRINTER_ATTRIBUTES && mediaDatabase) ||
        ((behaviour_.target == Target::PrintJob || behaviour_.target == Target::PrintJobAndJobs) &&
         operation == IPP_OP_PRINT_JOB) ||
        (behaviour_.target == Target::PrintJobAndJobs && operation == IPP_OP_GET_JOBS);
    // Counts only answers that match the target, and only when there is a limit. With
    // hostileAnswers 2 the first two are hostile, and the third makes the count 3 and is answered
    // well.
    if (hostile && behaviour_.hostileAnswers > 0 && ++hostileSoFar_ > behaviour_.hostileAnswers) {
        hostile = false;
    }
    // Comparing only the end of the URI accepts any host name and port in front of the queue's
    // path.
    const bool ours = operation == IPP_OP_CUPS_GET_DEFAULT ||
                      (operation == IPP_OP_GET_PRINTER_ATTRIBUTES && uri != nullptr &&
                       QByteArray(uri).endsWith("/printers/" + Queue().toUtf8()));
    // This and the next two cases return ahead of the Print-Job branch, so a job refused here gets
    // no number and is not listed.
    if (hostile && behaviour_.delivery == Delivery::Busy) {
        ippSetStatusCode(response.get(), IPP_STATUS_ERROR_BUSY);
        return Encoded(response.get());
    }
    if (hostile && behaviour_.delivery == Delivery::TooManyJobs) {
        ippSetStatusCode(response.get(), IPP_STATUS_ERROR_TOO_MANY_JOBS);
        return Encoded(response.get());
    }
    if (hostile && behaviour_.delivery == Delivery::OffStatus) {
        // Written into the encoded answer, where the status code stands after the version.
        QByteArray encoded = Encoded(response.get());
        // Bytes 0 and 1 hold the version, 2 and 3 the status with its high byte first, giving
        // 0xBEFF.
        encoded[2] = static_cast<char>(0xBE);
        encoded[3] = static_cast<char>(0xFF);
        return encoded;
    }
    if (operation == IPP_OP_PRINT_JOB) {
        // Numbers start at 1. A hostile answer without listsJobs reports job 0, and the job
        // neither counts as taken nor is remembered.
        const int job = hostile && !behaviour_.listsJobs ? 0 : ++jobsTaken_;
        if (job != 0) {
            ipp_attribute_t* name = ippFindAttribute(request.get(), "job-name", IPP_TAG_NAME);
            // The list keeps its own copy of the name, since the string belongs to the request and
            // goes with it.
            jobs_.append({job, name != nullptr ? ippGetString(name, 0, nullptr) : ""});
        }
        ippAddInteger(response.get(), IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", job);
        return Encoded(response.get());
    }
    if (operation == IPP_OP_GET_JOBS) {
        // Without listsJobs this is a successful answer with no jobs in it.
        for (qsizetype i = 0; behaviour_.listsJobs && i < jobs_.size(); ++i) {
            // The separator starts a new group for each further job; without it the attributes of
            // two jobs would run together as one.
            if (i > 0) {
                ippAddSeparator(response.get());
            }
            ippAddInteger(response.get(), IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id",
                          jobs_.at(i).first);
            ippAddString(response.get(), IPP_TAG_JOB, IPP_TAG_NAME, "job-name", nullptr,
                         jobs_.at(i).second.constData());
            ippAddInteger(response.get(), IPP_TAG_JOB, IPP_TAG_INTEGER, "time-at-creation", 1);
        }
        return Encoded(response.get());
    }
    // Operations not handled above end here as well, since ours covers just the default query and
    // this queue's attributes.
    if (!ours) {
        ippSetStatusCode(response.get(), IPP_STATUS_ERROR_NOT_FOUND);
        return Encoded(response.get());
    }
    ipp_t* answer = response.get();
    // Ends in the same path that ours tests, so a client that follows this URI is recognised.
    const QByteArray self =
        QStringLiteral("ipp://127.0.0.1:%1/printers/%2").arg(port_).arg(Queue()).toUtf8();
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr,
                 Queue().toUtf8().constData());
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr,
                 self.constData());
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, "file:///dev/null");
    ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
    ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", 0);
    ippAddBoolean(answer, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);

    QList<std::pair<int, int>> sizes = behaviour_.extraSizes;
    for (int i = 0; i < behaviour_.papers; ++i) {
        // Widths stay at 100 mm and lengths grow by 1 mm: i = 2 gives 10000 x 10200.
        sizes.append({10000, 10000 + 100 * i});
    }
    QList<QByteArray> names;
    for (const auto& [width, length] : sizes) {
        // The running index keeps names distinct even for equal sizes. Without extra sizes the
        // third paper is om_fake-2_100.00x102.00mm.
        names << QByteArrayLiteral("om_fake-") + QByteArray::number(names.size()) + '_' +
                     QByteArray::number(width / 100.0, 'f', 2) + 'x' +
                     QByteArray::number(length / 100.0, 'f', 2) + "mm";
    }
    if (!names.isEmpty()) {
        // The first paper after the extra sizes is the default.
        const qsizetype first =
            behaviour_.extraSizes.size() < names.size() ? behaviour_.extraSizes.size() : 0;
        // With 2 extra sizes and 3 papers this is index 2, the 100 x 100 mm one; with papers 0 it
        // falls back to the first extra size.
        ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                     names.at(first).constData());
    }
    // The media database only where it is asked for, as a scheduler does.
    if (!mediaDatabase) {
        return Encoded(answer);
    }
    // Each paper as small as IPP allows, so that even 10,000 of them come within the bound; the
    // first few carry margins of their own, the rest take the printer's.
    QList<ipp_t*> database;
    // Receives only the range; the fixed sizes appear in the media database alone.
    QList<ipp_t*> supported;
    for (const auto& [width, length] : sizes) {
        if (database.size() < 10) {
            database << MediaCol(MediaSize(width, length));
        } else {
            ipp_t* col = ippNew();
            ipp_t* size = MediaSize(width, length);
            ippAddCollection(col, IPP_TAG_ZERO, "media-size", size);
            ippDelete(size);
            database << col;
        }
    }
    if (behaviour_.hasRange) {
        database << MediaCol(MediaRange(behaviour_.minimumWidth, behaviour_.maximumWidth,
                                        behaviour_.minimumLength, behaviour_.maximumLength));
        // Built a second time because AddCollections() releases what each list holds, so the two
        // lists must not share a collection.
        supported << MediaRange(behaviour_.minimumWidth, behaviour_.maximumWidth,
                                behaviour_.minimumLength, behaviour_.maximumLength);
    }
    AddCollections(answer, "media-col-database", database);
    AddCollections(answer, "media-size-supported", supported);
    for (const char* margin : {"media-bottom-margin-supported", "media-left-margin-supported",
                               "media-right-margin-supported", "media-top-margin-supported"}) {
        ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_INTEGER, margin, 635);
    }
    return Encoded(answer);
}

}  // namespace tabrino::test
