// The scheduler's answers and the user's lpoptions file, read by the print layer's own code: the
// default queue looked up as lp finds it (LookUpDefaultQueue, which reads ~/.cups/lpoptions and
// then asks the scheduler) and a named queue looked up (LookUpQueue), against a loopback server
// in this process that answers every request with the fuzz input's IPP bytes. The input is the
// lpoptions file's text, a NUL, then the answer. Whatever the bytes: the default the file names
// is the queue asked about (CUPS-Get-Default when it names none), a queue found has a name and a
// printer URI, and every lookup ends with one of its three answers.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "FuzzCheck.h"
#include "platform/print/CupsConnection.h"

namespace {

// Answers every HTTP request on 127.0.0.1 with `answer` as an IPP body, on connections kept
// open, and keeps the IPP operation of each request it read. Each connection is served on a
// thread of its own, whose buffers live until the client closes it: AwaitClosed lets an input
// end only once they are gone, since libFuzzer's leak check after an input does not see memory
// held by another thread that is still at work, and would report those buffers as lost.
class AnsweringServer {
public:
    bool Start() {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(listener_, 16) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            return false;
        }
        port_ = ntohs(address.sin_port);
        std::thread([this] { Serve(); }).detach();
        return true;
    }
    int Port() const { return port_; }

    void SetAnswer(const QByteArray& answer) {
        const std::lock_guard lock(mutex_);
        answer_ = answer;
        operations_.clear();
    }
    QList<int> Operations() {
        const std::lock_guard lock(mutex_);
        return operations_;
    }
    // Waits until every connection accepted so far has been closed and its thread has let go of
    // its buffers; false when that takes longer than a few seconds.
    bool AwaitClosed() {
        std::unique_lock lock(mutex_);
        return closed_.wait_for(lock, std::chrono::seconds(5), [this] { return open_ == 0; });
    }

private:
    void Serve() {
        for (;;) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client >= 0) {
                {
                    const std::lock_guard lock(mutex_);
                    ++open_;
                }
                std::thread([this, client] {
                    ServeClient(client);
                    const std::lock_guard lock(mutex_);
                    --open_;
                    closed_.notify_all();
                }).detach();
            }
        }
    }

    void ServeClient(int client) {
        QByteArray pending;
        char chunk[4096];
        for (;;) {
            const qsizetype headerEnd = pending.indexOf("\r\n\r\n");
            if (headerEnd >= 0) {
                const QByteArray header = pending.left(headerEnd).toLower();
                qsizetype bodyLength = 0;
                if (const qsizetype at = header.indexOf("content-length:"); at >= 0) {
                    bodyLength = header.mid(at + 15).split('\r').first().trimmed().toLongLong();
                }
                const qsizetype total = headerEnd + 4 + bodyLength;
                if (pending.size() >= total) {
                    Answer(client, pending.mid(headerEnd + 4, bodyLength));
                    pending.remove(0, total);
                    continue;
                }
            }
            const ssize_t got = read(client, chunk, sizeof chunk);
            if (got <= 0) {
                close(client);
                return;
            }
            pending.append(chunk, got);
        }
    }

    void Answer(int client, const QByteArray& request) {
        QByteArray answer;
        {
            const std::lock_guard lock(mutex_);
            if (request.size() >= 4) {
                operations_.append((static_cast<unsigned char>(request.at(2)) << 8) |
                                   static_cast<unsigned char>(request.at(3)));
            }
            answer = answer_;
        }
        const QByteArray reply =
            "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\n"
            "Content-Length: " +
            QByteArray::number(answer.size()) + "\r\n\r\n" + answer;
        qsizetype sent = 0;
        while (sent < reply.size()) {
            const ssize_t wrote =
                write(client, reply.constData() + sent, static_cast<size_t>(reply.size() - sent));
            if (wrote <= 0) {
                return;
            }
            sent += wrote;
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable closed_;
    int open_ = 0;  // connections accepted whose threads have not yet ended
    QByteArray answer_;
    QList<int> operations_;
};

AnsweringServer* server = nullptr;
QTemporaryDir* home = nullptr;

constexpr int kGetPrinterAttributes = 0x000B;
constexpr int kCupsGetDefault = 0x4001;

// The queue the lpoptions text names as the default, as lp reads it: the second word of the
// first line whose first word is "Default", without an instance; empty when none does.
QByteArray DefaultNamedIn(const QByteArray& options) {
    for (const QByteArray& line : options.split('\n')) {
        const QList<QByteArray> words = line.simplified().split(' ');
        if (words.size() >= 2 && words.at(0).compare("Default", Qt::CaseInsensitive) == 0) {
            return words.at(1).split('/').first();
        }
    }
    return {};
}

void CheckLookup(const tabrino::QueueLookup& lookup) {
    FUZZ_CHECK(lookup.answer == tabrino::Answer::Found ||
               lookup.answer == tabrino::Answer::NotThere ||
               lookup.answer == tabrino::Answer::NoAnswer);
    if (lookup.answer == tabrino::Answer::Found) {
        FUZZ_CHECK(lookup.dest != nullptr && lookup.dest->name != nullptr &&
                   *lookup.dest->name != '\0');
        FUZZ_CHECK(cupsGetOption("printer-uri-supported", lookup.dest->num_options,
                                 lookup.dest->options) != nullptr);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    server = new AnsweringServer;
    home = new QTemporaryDir;
    if (!server->Start() || !home->isValid() ||
        !QDir(home->path()).mkpath(QStringLiteral(".cups"))) {
        std::fprintf(stderr, "fuzz_scheduler_answer: no loopback server or home folder\n");
        std::abort();
    }
    // Nothing of this machine's own set-up is read: the home and the system's lpoptions are the
    // fuzz folder's, and neither variable names a default ahead of them.
    qputenv("HOME", home->path().toLocal8Bit());
    qputenv("CUPS_SERVERROOT", home->path().toLocal8Bit());
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    cupsSetServer(QByteArray("127.0.0.1:" + QByteArray::number(server->Port())).constData());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = tabrino::fuzz::InputBytes(data, size);
    const qsizetype nul = input.indexOf('\0');
    const QByteArray options = nul >= 0 ? input.left(nul) : input;
    const QByteArray answer = nul >= 0 ? input.mid(nul + 1) : QByteArray();
    {
        QFile file(home->filePath(QStringLiteral(".cups/lpoptions")));
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(options) == options.size());
    }
    server->SetAnswer(answer);

    {
        const tabrino::CupsConnection http = tabrino::ConnectToScheduler();
        FUZZ_CHECK(http != nullptr);
        {
            const tabrino::RequestDeadline deadline(http.get());
            CheckLookup(tabrino::LookUpDefaultQueue(http.get()));
        }
        const QByteArray named = DefaultNamedIn(options);
        const QList<int> operations = server->Operations();
        FUZZ_CHECK(!operations.isEmpty());
        FUZZ_CHECK(operations.first() ==
                   (named.isEmpty() ? kCupsGetDefault : kGetPrinterAttributes));

        server->SetAnswer(answer);
        {
            const tabrino::RequestDeadline deadline(http.get());
            CheckLookup(tabrino::LookUpQueue(http.get(), "Fake"));
        }
        FUZZ_CHECK(server->Operations().value(0) == kGetPrinterAttributes);
    }
    // The connection is closed now; the server's side of it is to be gone before the input ends.
    FUZZ_CHECK(server->AwaitClosed());
    return 0;
}
