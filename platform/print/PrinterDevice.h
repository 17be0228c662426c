#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/print/PageSetups.h"

namespace tabrino {

// One print job on a printer, used as a page-oriented drawing surface with a current position.
// The position starts at the top-left corner of the printable area; each printed line moves it
// back to the left edge and down by the line height of the font in effect. Nothing wraps or cuts
// a line: what does not fit is lost at the page edge. Every operation returns false once the job
// cannot go on (a painter that would not begin, a queue that has gone, a job the scheduler
// refused); after a failure every later operation fails too.
class PrinterDevice {
public:
    virtual ~PrinterDevice() = default;

    virtual bool SetFontName(const QString& face) = 0;
    virtual bool SetFontSize(float points) = 0;
    virtual bool SetBold(bool on) = 0;
    virtual bool SetItalic(bool on) = 0;
    virtual bool SetUnderline(bool on) = 0;
    virtual bool SetTextColour(QColor colour) = 0;
    // Prints `text` at the current position, then moves to the start of the next text line. An
    // empty text still takes its line.
    virtual bool PrintLine(const QString& text) = 0;
    // Ends the page. A page is only started again if something is printed after this.
    virtual bool EndPage() = 0;
    // Ends the document and hands the job over; true only when the job was accepted.
    virtual bool EndDocument() = 0;
};

// The printers the program prints on.
class PrinterDevices {
public:
    virtual ~PrinterDevices() = default;
    // A new job on the default printer, with the paper and orientation chosen in that printer's
    // set-up dialog; null when no job can be started there.
    virtual std::unique_ptr<PrinterDevice> OpenDefault() = 0;
};

// Where the queue names and the chosen paper come from.
using QueueSource = std::function<QString()>;
using PageSetupSource = std::function<std::optional<PageSetup>(const QString& queue)>;

// The default CUPS queue, printed on through Qt. `defaultQueue` names the queue, asked afresh for
// every job (the program reads it from the device string of the system profile, so the job goes
// where the set-up dialog was opened); an unset source falls back to Qt's own default printer.
// `setupFor` gives the paper chosen for that queue, if any.
class QtPrinterDevices : public PrinterDevices {
public:
    QtPrinterDevices(QueueSource defaultQueue, PageSetupSource setupFor);
    std::unique_ptr<PrinterDevice> OpenDefault() override;

private:
    QueueSource defaultQueue_;
    PageSetupSource setupFor_;
};

// Jobs written as PDF files instead of sent to a queue, each job to the next name `makeName`
// gives (0, 1, ...), on the paper `setup` names (Qt's default paper when none). The same drawing
// code as on a queue; used to look at what a job holds.
class PdfFilePrinterDevices : public PrinterDevices {
public:
    PdfFilePrinterDevices(std::function<QString(int job)> makeName,
                          std::optional<PageSetup> setup = std::nullopt);
    std::unique_ptr<PrinterDevice> OpenDefault() override;
    int JobsOpened() const { return jobs_; }

private:
    std::function<QString(int)> makeName_;
    std::optional<PageSetup> setup_;
    int jobs_ = 0;
};

}  // namespace tabrino
