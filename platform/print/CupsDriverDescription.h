#pragma once

#include <cups/cups.h>

#include <QString>
#include <chrono>
#include <memory>

#include "platform/print/CupsConnection.h"
#include "platform/print/PrinterPapers.h"

namespace tabrino {

// The papers and limits of one queue, as its description (the attributes cupsCopyDestInfo asks
// for) gave them.
struct PrinterDescription {
    QString queue;
    PrinterPapers papers;    // made sane (SanePapers)
    long configChanged = 0;  // the configuration it describes, as the scheduler dates it
};

// What the scheduler said when asked for a queue's papers. NotThere: it has no such queue.
struct DriverReading {
    Answer answer = Answer::NoAnswer;
    std::shared_ptr<PrinterDescription> description;  // only with Answer::Found
    // With NoAnswer: what the scheduler said instead, and its own word for it.
    Refusal refusal = Refusal::NoAnswer;
    QByteArray message{};
};

// The papers `answer` (to a Get-Printer-Attributes asking for what cupsCopyDestInfo asks for)
// describes: its media database, or else its media names with the printer's margins, each size
// once, ordered by size; its default paper; its user-defined range and margins. Made sane.
PrinterPapers PapersOf(ipp_t* answer);

struct FoundTarget;

// The description of the queue described last, kept for the rest of the run. The full
// description is the longest exchange of a print (a driver's media list runs to hundreds of
// sizes), and the set-up dialog, the print target and the jobs of each print all need it. The
// queue itself is still looked up each time; it is described anew when it is another queue,
// when its configuration has changed since, or when the scheduler does not say when it changed.
class PrinterDescriptions {
public:
    // What the scheduler on `http` says of `queue` (its papers with their margins, its default
    // medium, the range and margins of a user-defined size: what every queue has, with or
    // without a PPD), under the deadline the caller has set on `http`.
    DriverReading Describe(http_t* http, const QByteArray& queue);
    // The same for a queue just looked up (with Answer::Found) on `http`, in one request of
    // the program's own: libcups's cupsCopyDestInfo asks again, sleeping on the caller's
    // thread, for as long as the scheduler says it is busy.
    DriverReading Describe(http_t* http, const QueueLookup& lookup);
    // The same on a connection of its own, the whole exchange bounded. Within a print, the
    // held printer's description stands for it, or what the scheduler said instead. A driver load
    // follows the profile read that named its queue at once: the answer that read had about the
    // queue, when it is less than a second old, stands for a new one.
    DriverReading Ask(const QString& queue);

    // The user's default queue as LookUpDefaultQueue finds it on `http`, remembered for Ask.
    QueueLookup LookUpDefault(http_t* http);

    // A print decides its printer once, as it begins: from Hold until Release, the print target
    // it found (`found`, which the print keeps meanwhile) stands for the default printer, so
    // that the print's own set-up step (its profile read and driver load) is for the printer
    // the copies go to and asks the scheduler nothing.
    void Hold(const FoundTarget& found) { held_ = &found; }
    void Release() { held_ = nullptr; }
    const FoundTarget* Held() const { return held_; }

private:
    // The description kept for `queue`, when the scheduler's dating of its configuration (see
    // QueueLookup) shows it still describes it; otherwise null.
    std::shared_ptr<PrinterDescription> Kept(const QByteArray& queue, long configChanged,
                                             bool changedBeforeAnswer) const;

    std::shared_ptr<PrinterDescription> last_;
    const FoundTarget* held_ = nullptr;

    // The last default queue found, its dating, and when.
    QByteArray recentQueue_;
    long recentChange_ = 0;
    bool recentChangedBefore_ = false;
    std::chrono::steady_clock::time_point recentAt_;
};

}  // namespace tabrino
