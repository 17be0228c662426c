#pragma once

#include <cups/cups.h>

#include <cstddef>
#include <memory>

#include "platform/LabelPrinting.h"
#include "platform/print/CupsConnection.h"

namespace tabrino {

class PageSetups;
class PasswordPrompt;
class PrinterDescriptions;

// The scheduler's own write: cupsWriteRequestData.
bool WriteToScheduler(http_t* http, const char* data, std::size_t size);

// The document of the label printed last, kept for the rest of the run: the same label on the
// same paper is the same document, and rendering it (its fonts' subsets above all) is most of
// the work of a print that sends few copies.
class RenderedLabel {
public:
    // The label `page` as RenderLabelPdf makes it for `target`'s paper.
    const QByteArray& Pdf(const PrintTarget& target, const LabelPage& page);

private:
    LabelPage page_;
    QPageSize pageSize_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QMarginsF margins_;
    QByteArray pdf_;
};

// Labels printed through CUPS. Each Open() connects to the scheduler the user's set-up names,
// finds the print target on that connection (the paper from `setups`, kept per queue) and keeps
// the connection for the copies; the printer's description comes from `descriptions`. Each copy
// is one Print-Job titled "Tabrino label" (", copy N of M" when there are several) with the
// target's medium and orientation, one copy and the rendered PDF, written piece by piece through
// `writer`: no job ever exists without its document. Every request has a deadline of a few
// seconds for the whole exchange, an answer that trickles in included.
//
// A scheduler that wants to know who prints is answered as libcups answers it (local
// certificates and Negotiate where they apply), with the user name and password asked of the
// user through `passwords` where it needs them; the copy then goes once more, and a password
// that is not taken is asked for again, a few times at most. A scheduler that wants an
// encrypted connection gets one. A copy whose document went whole but whose answer did not come
// is looked for among the scheduler's jobs, briefly, and otherwise counts as one that may have
// printed; a copy whose document broke off on a connection the scheduler dropped goes once more
// on a new one. Nothing is sent twice that the scheduler may have taken.
class CupsLabelPrinter : public LabelPrinter {
public:
    CupsLabelPrinter(const PageSetups& setups, PrinterDescriptions& descriptions,
                     PasswordPrompt& passwords, DocumentWriter writer = WriteToScheduler);
    std::unique_ptr<LabelJobs> Open() override;

private:
    const PageSetups& setups_;
    PrinterDescriptions& descriptions_;
    PasswordPrompt& passwords_;
    DocumentWriter writer_;
    RenderedLabel rendered_;
    int lastJob_ = 0;  // the highest job number a copy was given in this run
};

// The job title of copy `copy` of `copies`.
QString LabelJobTitle(int copy, int copies);

}  // namespace tabrino
