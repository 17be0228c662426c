#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <thread>
#include <utility>

namespace tabrino::test {

// A small IPP server on 127.0.0.1 that stands in for a scheduler with one queue, "Fake", as its
// default, and answers one kind of request in a hostile way: too slowly, with a refusal, with
// something that is not IPP, or with papers no printer should report. Print-Jobs it takes get a
// job number; Get-Jobs finds none of them, or with listsJobs those it took. It runs on a thread of
// its own, so the program under test can wait on it from the main thread. Point libcups at it with
// cupsSetServer(Address()).
class FakeIppServer {
public:
    // How the hostile answer reaches the client.
    enum class Delivery {
        Whole,        // at once
        StallAfter,   // its first stallAfterBytes bytes (half of it when < 0), then nothing more
        Trickle,      // one byte every trickleMilliseconds
        Busy,         // at once, but only to say that the server is busy (server-error-busy)
        Endless,      // announced as 2 GB long, then filler bytes as fast as they go, without end
        HttpStatus,   // an HTTP answer with status httpStatus and no body (401, 403, 426, 500...)
        TooManyJobs,  // at once, but only to say that it holds too many jobs
        Garbage,      // an HTTP 200 answer of application/ipp whose body is not IPP
        Drop,         // the connection closed once the whole request is read, with no answer
        OffStatus,    // at once, with a status code no IPP answer carries (0xBEFF)
        NotHttp,      // bytes that are not HTTP at all, then the connection closed
    };
    // Which answer is hostile.
    enum class Target {
        DefaultPrinter,   // the answer that names the default queue (CUPS-Get-Default)
        DestinationInfo,  // the answer with the queue's media database (the printer's papers)
        PrintJob,         // the answer to a Print-Job (otherwise taken, with a job number)
        PrintJobAndJobs,  // that, and the answer to a Get-Jobs that asks after it
        Every,            // every answer
    };

    struct Behaviour {
        Target target = Target::DestinationInfo;
        Delivery delivery = Delivery::Whole;
        int stallAfterBytes = 60;
        int trickleMilliseconds = 2000;
        int httpStatus = 403;
        // How many of the target's answers are hostile before it answers well; 0: all of them.
        int hostileAnswers = 0;
        // A Print-Job whose answer is hostile is still taken, as a scheduler that has read the
        // whole request takes it, and Get-Jobs lists the jobs taken (name, number, time).
        bool listsJobs = false;
        // The papers of the queue: `papers` sizes of 100 x (100 + i) mm each, the first the
        // default, with these sizes (hundredths of mm) in front of them.
        int papers = 3;
        QList<std::pair<int, int>> extraSizes;
        // The user-defined range, hundredths of mm; none when hasRange is false.
        bool hasRange = true;
        int minimumWidth = 2540, minimumLength = 2540;
        int maximumWidth = 21590, maximumLength = 35560;
    };

    FakeIppServer() = default;
    ~FakeIppServer();
    FakeIppServer(const FakeIppServer&) = delete;
    FakeIppServer& operator=(const FakeIppServer&) = delete;

    // Starts listening with `behaviour`; false when no socket could be had.
    bool Start(const Behaviour& behaviour);
    void Stop();
    QString Address() const;  // "127.0.0.1:PORT"
    static QString Queue() { return QStringLiteral("Fake"); }
    // The number of requests it has read so far, and of Print-Jobs it took.
    int Requests() const { return requests_; }
    int JobsTaken() const { return jobsTaken_; }

private:
    void Serve();
    void ServeClient(int client);
    QByteArray Answer(const QByteArray& body, bool& hostile);
    void Deliver(int client, const QByteArray& bytes, bool hostile);
    bool ClientGone(int client, int waitMilliseconds);
    // Whether an answer so delivered leaves the connection open for the next request.
    static bool ByItself(Delivery delivery);

    Behaviour behaviour_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> jobsTaken_{0};
    std::atomic<int> hostileSoFar_{0};
    QList<std::pair<int, QByteArray>> jobs_;  // the jobs taken: number and name
    std::thread thread_;
};

}  // namespace tabrino::test
