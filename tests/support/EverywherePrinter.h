#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace tabrino::test {

// A real network printer for the tests that look at what a printer receives: CUPS's own IPP
// Everywhere printer simulator (ippeveprinter, package cups-ipp-utils), on localhost and a free
// port, keeping every document it is sent. Given PWG raster as its only format, a driverless
// queue on it ("-m everywhere") makes the scheduler turn each PDF into the raster the printer
// prints from, so a test reads the ink where the printer puts it.
//
// ippeveprinter will not run unless it can register with DNS-SD. Where an avahi-daemon already
// runs (a desktop), it uses that one; otherwise Start() starts a system bus of its own (in this
// printer's folder) and an avahi-daemon on it that listens on loopback only, and ends both with
// the printer. avahi-daemon allows one instance a machine, so a test program starts one printer.
class EverywherePrinter {
public:
    EverywherePrinter();
    ~EverywherePrinter();
    EverywherePrinter(const EverywherePrinter&) = delete;
    EverywherePrinter& operator=(const EverywherePrinter&) = delete;

    // A label printer as a driverless printer describes itself: Letter and A4, user-defined
    // sizes from half an inch (a tractor feed takes labels that small) up to 8.5 x 14 inches,
    // quarter-inch margins on every side, 300 dpi grey raster only.
    static constexpr int kLabelPrinterDpi = 300;
    static QString LabelPrinter();

    // Starts the printer with `attributes` (ipptool syntax: "ATTR tag name value" lines) as its
    // description. False, with Error() telling why, when it cannot be done.
    bool Start(const QString& attributes);
    QString Error() const { return error_; }

    // The printer's URI, for a queue on it: ipp://localhost:PORT/ipp/print.
    QString Uri() const;

    // The documents the printer kept, oldest first, as absolute paths.
    QStringList Documents() const;
    // Waits until at least `count` documents are there. A document is whole once the job that
    // sent it has ended on the scheduler's side (CupsScheduler::WaitForJobs).
    bool WaitForDocuments(int count, int timeoutMs = 60000) const;

private:
    bool StartDnsSd();
    bool StartProcess(std::unique_ptr<QProcess>& process, const QString& program,
                      const QStringList& arguments, const QString& log);

    QTemporaryDir folder_;
    std::unique_ptr<QProcess> bus_;
    std::unique_ptr<QProcess> avahi_;
    std::unique_ptr<QProcess> printer_;
    QString busAddress_;  // empty: the machine's own system bus
    int port_ = 0;
    QString error_;
};

}  // namespace tabrino::test
