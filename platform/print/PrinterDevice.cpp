#include "platform/print/PrinterDevice.h"

#include <cups/cups.h>

#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/print/CupsConnection.h"

namespace tabrino {

namespace {

// A job on a QPrinter, drawn with one QPainter. The painter begins when the job is opened, so a
// job that cannot begin is never handed out.
class QtPrinterDevice : public PrinterDevice {
public:
    // `accepted` tells, once the painter has ended, whether the job went where it was sent.
    QtPrinterDevice(std::unique_ptr<QPrinter> printer, std::function<bool()> accepted)
        : printer_(std::move(printer)), accepted_(std::move(accepted)) {}

    // A job left before EndDocument is still ended by the painter and handed over with what it
    // holds: what the printer has received stays printed.
    ~QtPrinterDevice() override = default;

    bool Begin() {
        if (!painter_.begin(printer_.get())) {
            return false;
        }
        font_ = painter_.font();
        painter_.setPen(QColor(Qt::black));
        return true;
    }

    bool SetFontName(const QString& face) override {
        return Change([&] { font_.setFamily(face); });
    }
    bool SetFontSize(float points) override {
        return Change([&] {
            if (points > 0) {
                font_.setPointSizeF(points);
            }
        });
    }
    bool SetBold(bool on) override {
        return Change([&] { font_.setBold(on); });
    }
    bool SetItalic(bool on) override {
        return Change([&] { font_.setItalic(on); });
    }
    bool SetUnderline(bool on) override {
        return Change([&] { font_.setUnderline(on); });
    }
    bool SetTextColour(QColor colour) override {
        return Change([&] { colour_ = colour; });
    }

    bool PrintLine(const QString& text) override {
        if (!Usable() || !StartPageIfEnded()) {
            return Fail();
        }
        // The font is measured on the printer itself, at its resolution.
        const QFontMetricsF metrics(font_, printer_.get());
        if (!text.isEmpty()) {
            painter_.setFont(font_);
            painter_.setPen(colour_);
            // Drawn at a point, not into a box: nothing wraps and nothing is cut but by the page.
            painter_.drawText(QPointF(0, y_ + metrics.ascent()), text);
        }
        y_ += metrics.height();
        return true;
    }

    bool EndPage() override {
        if (!Usable()) {
            return Fail();
        }
        // The next page begins only when something is printed on it, so ending the last page
        // adds no blank page to the document.
        pageEnded_ = true;
        return true;
    }

    bool EndDocument() override {
        if (!Usable()) {
            return Fail();
        }
        ended_ = true;
        if (!painter_.end()) {
            return Fail();
        }
        return accepted_() || Fail();
    }

private:
    template <class Step>
    bool Change(Step step) {
        if (!Usable()) {
            return Fail();
        }
        step();
        return true;
    }

    bool Usable() const { return !failed_ && !ended_ && painter_.isActive(); }

    bool StartPageIfEnded() {
        if (!pageEnded_) {
            return true;
        }
        pageEnded_ = false;
        y_ = 0;
        return printer_->newPage();
    }

    bool Fail() {
        failed_ = true;
        return false;
    }

    std::unique_ptr<QPrinter> printer_;
    std::function<bool()> accepted_;
    QPainter painter_;
    QFont font_;
    QColor colour_ = Qt::black;
    qreal y_ = 0;
    bool pageEnded_ = false;
    bool ended_ = false;
    bool failed_ = false;
};

void ApplySetup(QPrinter& printer, const std::optional<PageSetup>& setup) {
    if (!setup) {
        return;
    }
    if (setup->pageSize.isValid()) {
        printer.setPageSize(setup->pageSize);
    }
    printer.setPageOrientation(setup->orientation);
}

std::unique_ptr<PrinterDevice> Begun(std::unique_ptr<QPrinter> printer,
                                     std::function<bool()> accepted) {
    auto device = std::make_unique<QtPrinterDevice>(std::move(printer), std::move(accepted));
    if (!device->Begin()) {
        return nullptr;
    }
    return device;
}

// Qt hands the finished job to the scheduler inside QPainter::end() and keeps the answer to
// itself; the scheduler's answer to that last request is still libcups's last status in this
// thread.
bool SchedulerAcceptedLastJob() {
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

}  // namespace

QtPrinterDevices::QtPrinterDevices(QueueSource defaultQueue, PageSetupSource setupFor)
    : defaultQueue_(std::move(defaultQueue)), setupFor_(std::move(setupFor)) {}

std::unique_ptr<PrinterDevice> QtPrinterDevices::OpenDefault() {
    const QString queue = defaultQueue_ ? defaultQueue_() : QPrinterInfo::defaultPrinterName();
    if (queue.isEmpty()) {
        return nullptr;
    }
    // Qt's own requests to the scheduler wait for an answer without end, so the scheduler is
    // first asked, on a connection that gives up after a few seconds, whether it still has the
    // queue: one that has stopped answering ends the print here instead of holding the program.
    if (!SchedulerHasQueue(queue.toUtf8())) {
        return nullptr;
    }
    // Asked of the scheduler now: a queue deleted since the set-up dialog, or a scheduler that
    // has stopped, gives no printer here, and Qt would otherwise fall back to writing a file.
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull()) {
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != queue) {
        return nullptr;
    }
    printer->setCopyCount(1);
    ApplySetup(*printer, setupFor_ ? setupFor_(queue) : std::nullopt);
    return Begun(std::move(printer), SchedulerAcceptedLastJob);
}

PdfFilePrinterDevices::PdfFilePrinterDevices(std::function<QString(int)> makeName,
                                             std::optional<PageSetup> setup)
    : makeName_(std::move(makeName)), setup_(std::move(setup)) {}

std::unique_ptr<PrinterDevice> PdfFilePrinterDevices::OpenDefault() {
    const QString fileName = makeName_(jobs_++);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(fileName);
    ApplySetup(*printer, setup_);
    return Begun(std::move(printer), [fileName] { return QFileInfo(fileName).size() > 0; });
}

}  // namespace tabrino
