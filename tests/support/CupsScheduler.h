#pragma once

#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace tabrino::test {

// A private CUPS scheduler for the tests that print or read the default printer. It never
// touches the machine's own scheduler or printers: everything it has lives in a temporary
// folder, and it listens on 127.0.0.1 on a free port (and on a domain socket in that folder).
//
// Use, one per test program (parallel test programs each get their own):
//
//     test::CupsScheduler cups_;             // a member of the test class
//     if (!cups_.Start()) TABRINO_SKIP_OR_FAIL(cups_.Error());   // in initTestCase
//     ... print a label on cups_.Queue() (it is the default destination) ...
//     QVERIFY(cups_.WaitForJobs(1));
//     const QString job = cups_.JobFiles().constLast();
//     QCOMPARE(cups_.PdfInfo(job).value("Page size"), QStringLiteral("216 x 216 pts"));
//     QVERIFY(cups_.PdfToText(job).contains(...));
//
// Start() points this process at the scheduler: CUPS_SERVER=127.0.0.1:PORT, HOME a private
// folder (so no ~/.cups/lpoptions of the user is read), LPDEST and PRINTER unset. libcups keeps
// the server it first sees, so Start() must come before the first CUPS call of the process.
//
// The scheduler starts with one queue, Queue(), on file:///dev/null with the sample Epson 9-pin
// driver, as the default destination. PreserveJobFiles keeps each job's document in the spool
// folder (d00001-001, ...); the program's jobs send the PDF its label renderer writes, so those
// files are PDF.
// Run as root (as under CI), cupsd runs its filters as lp; the folders are opened up for that.
// A queue without a driver is AddQueue(name, uri, "raw"). The destructor stops the scheduler,
// and a test program that dies takes its scheduler with it.
class CupsScheduler {
public:
    CupsScheduler();
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler&) = delete;
    CupsScheduler& operator=(const CupsScheduler&) = delete;

    // Before Start(): job submission (Create-Job, Print-Job, Send-Document) wants a user name
    // and password (AuthType Basic, any valid user of this machine); everything else stays open.
    void RequirePasswordForJobs() { passwordForJobs_ = true; }
    // Writes the configuration, starts cupsd, adds the default queue and sets the environment.
    // False, with Error() telling why, when that cannot be done (no cupsd, no sample driver...).
    bool Start();
    QString Error() const { return error_; }

    // The queue made at start and the PPD it uses.
    static QString Queue() { return QStringLiteral("TabrinoLabels"); }
    static QString SampleDriver() { return QStringLiteral("drv:///sample.drv/epson9.ppd"); }

    QString ServerAddress() const;  // "127.0.0.1:PORT"
    QString DomainSocket() const;   // path of its local socket
    int Port() const { return port_; }
    QString SpoolFolder() const;  // where the job files are kept

    // Queue administration through lpadmin; each returns true on success.
    bool AddQueue(const QString& name,
                  const QString& deviceUri = QStringLiteral("file:///dev/null"),
                  const QString& driver = SampleDriver());
    bool DeleteQueue(const QString& name);  // deleting the default leaves no default
    // A queue without a driver of its own (raw), on `deviceUri`.
    bool AddRawQueue(const QString& name,
                     const QString& deviceUri = QStringLiteral("file:///dev/null"));
    // A driverless queue ("-m everywhere") on another queue of this scheduler, reached over IPP
    // as a network printer would be: CUPS builds its settings from that queue's IPP answers.
    bool AddDriverlessQueue(const QString& name, const QString& printerQueue = Queue());
    // The device URI the scheduler keeps for a queue, as lpstat -v shows it (a file: URI
    // without its scheme).
    QString DeviceUri(const QString& name) const;
    bool SetDefault(const QString& name);

    // Stops the scheduler (Restart() starts it again), or freezes it so that it
    // still accepts connections but never answers (SIGSTOP), and thaws it (SIGCONT).
    bool Stop();
    bool Restart();  // starts it again, same port and configuration, after Stop()
    // Between tests: the scheduler running, and Queue() made afresh as the default.
    bool ResetDefaultQueue();
    void Freeze();
    void Thaw();
    bool Running() const;

    // The preserved job documents, oldest first, as absolute paths.
    QStringList JobFiles() const;
    // Waits until at least `count` job files are there and no job is still pending.
    bool WaitForJobs(int count, int timeoutMs = 30000) const;

    // poppler-utils on a job file. PdfInfo gives pdfinfo's "Key: value" lines as a map.
    QMap<QString, QString> PdfInfo(const QString& file) const;
    QString PdfToText(const QString& file) const;
    QString PdfFonts(const QString& file) const;

    // Runs a CUPS client tool (lpadmin, lpstat, ...) against this scheduler; its stdout, or a
    // null string when it failed.
    QString RunTool(const QString& program, const QStringList& arguments) const;

    // Every job the scheduler knows on Queue(), oldest first, each as its attributes job-id,
    // job-name, job-state, media, orientation-requested, number-of-documents and copies, read
    // with ipptool
    // (Get-Jobs, which-jobs all); empty when ipptool (package cups-ipp-utils) is missing or fails.
    QList<QMap<QString, QString>> Jobs() const;

private:
    bool WriteConfiguration();
    bool LaunchDaemon();
    bool WaitUntilAnswering(int timeoutMs);
    QString Path(const QString& relative) const;

    QTemporaryDir folder_;
    std::unique_ptr<QProcess> daemon_;
    int port_ = 0;
    bool frozen_ = false;
    bool passwordForJobs_ = false;
    mutable QString error_;  // also the last failed tool's message
};

}  // namespace tabrino::test
