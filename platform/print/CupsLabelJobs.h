#pragma once

#include <cups/cups.h>

#include <cstddef>
#include <functional>
#include <memory>

#include "platform/LabelPrinting.h"

namespace tabrino {

class PageSetups;
class PrinterDescriptions;

// Sends one piece of a document on `http`, in the middle of a request; true only when all of
// it went.
using DocumentWriter = std::function<bool(http_t* http, const char* data, std::size_t size)>;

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
// the connection for the copies; the printer's description comes from `descriptions`. Each copy is
// a job of its own: Create-Job titled "Tabrino label"
// (", copy N of M" when there are several) with the target's medium and orientation and one copy,
// then the rendered PDF in one Send-Document, written piece by piece through `writer`. Every
// request has a deadline of a few seconds for the whole exchange, an answer that trickles in
// included. A job whose document could not be sent whole is cancelled, never finished, so no
// truncated label prints.
class CupsLabelPrinter : public LabelPrinter {
public:
    CupsLabelPrinter(const PageSetups& setups, PrinterDescriptions& descriptions,
                     DocumentWriter writer = WriteToScheduler);
    std::unique_ptr<LabelJobs> Open() override;

private:
    const PageSetups& setups_;
    PrinterDescriptions& descriptions_;
    DocumentWriter writer_;
    RenderedLabel rendered_;
};

// The job title of copy `copy` of `copies`.
QString LabelJobTitle(int copy, int copies);

}  // namespace tabrino
