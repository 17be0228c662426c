/*
 * Runs a private cupsd inside a temporary folder and inspects what it prints. Start() prepares the
 * folders and environment, then writes a configuration and launches the daemon on a free port,
 * retrying on another port if it does not answer, and finally adds the default queue. Queue
 * administration and inspection go through RunTool(), which runs a command-line tool against this
 * scheduler and reports failure as a null string. The port, the daemon process and the last error
 * text are the state shared between these steps, so Start() has to succeed before queues are added
 * or jobs read.
 */
#include "support/CupsScheduler.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>

#include "support/LoopbackPorts.h"

namespace tabrino::test {

namespace {

// Truncating matters because Start() may write the configuration again for another port, and
// nothing of the former text may remain behind the new one.
bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return false;
    }
    return file.write(text.toUtf8()) >= 0;
}

// cupsd runs its filters as the lp user, so every folder on the way must be open to others.
constexpr QFileDevice::Permissions kOpenFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
    QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

}  // namespace

// The X's are a template that QTemporaryDir replaces with random characters. Creation can fail
// here without a sign, so Start() asks isValid() first.
CupsScheduler::CupsScheduler()
    : folder_(QDir::tempPath() + QStringLiteral("/tabrino-cups-XXXXXX")) {}

// The daemon has to end before the members go, because destroying folder_ removes the
// configuration, spool and socket it works with.
CupsScheduler::~CupsScheduler() {
    Stop();
}

QString CupsScheduler::Path(const QString& relative) const {
    return folder_.filePath(relative);
}

QString CupsScheduler::ServerAddress() const {
    return QStringLiteral("127.0.0.1:%1").arg(port_);
}

QString CupsScheduler::DomainSocket() const {
    return Path(QStringLiteral("run/cupsd.sock"));
}

QString CupsScheduler::SpoolFolder() const {
    return Path(QStringLiteral("spool"));
}

bool CupsScheduler::Start() {
    if (!folder_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    // The sbin folders are searched as well because an ordinary user's PATH often leaves them out.
    // LaunchDaemon() and RunTool() look in the same places, so a tool found here is found there
    // too.
    for (const char* tool : {"cupsd", "lpadmin", "lpstat"}) {
        const QString program = QString::fromLatin1(tool);
        if (QStandardPaths::findExecutable(program).isEmpty() &&
            QStandardPaths::findExecutable(program,
                                           {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                .isEmpty()) {
            error_ = QStringLiteral("%1 is not installed (packages cups-daemon, cups-client)")
                         .arg(program);
            return false;
        }
    }
    // QTemporaryDir creates its folder for the owner alone, which would shut the lp user out of
    // everything below it.
    QFile::setPermissions(folder_.path(), kOpenFolder);
    for (const char* sub :
         {"etc", "etc/ppd", "spool", "spool/tmp", "log", "cache", "run", "home"}) {
        QDir().mkpath(Path(QString::fromLatin1(sub)));
        QFile::setPermissions(Path(QString::fromLatin1(sub)), kOpenFolder);
    }
    // Processes running as lp need to create files here, so the folder is writable for everyone.
    // Qt's permission flags cannot express the sticky bit, which is why chmod follows with 01777:
    // users may then add files but not remove one another's.
    QFile::setPermissions(Path(QStringLiteral("spool/tmp")),
                          kOpenFolder | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    ::chmod(QFile::encodeName(Path(QStringLiteral("spool/tmp"))).constData(), 01777);

    qputenv("HOME", QFile::encodeName(Path(QStringLiteral("home"))));
    // Either variable would take precedence over the scheduler's default destination, so a value
    // from the user's session would hide the queue set up below.
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");

    // A port may be taken by another test program between the look-up and cupsd's bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = FreeLoopbackPort();
        if (port_ == 0 || !WriteConfiguration()) {
            error_ = QStringLiteral("cannot write the scheduler's configuration");
            return false;
        }
        // Set anew on each attempt, since the port changes with it, and before the daemon is
        // launched and any tool is run.
        qputenv("CUPS_SERVER", ServerAddress().toLatin1());
        if (LaunchDaemon()) {
            break;
        }
        // Clears away the failed daemon, so that the next attempt starts from an empty daemon_ and
        // a new port.
        Stop();
    }
    // Reached after a successful launch or after five failed ones. A message left by
    // LaunchDaemon() is more exact than the general one, so it is kept.
    if (!Running()) {
        if (error_.isEmpty()) {
            error_ = QStringLiteral("cupsd did not start");
        }
        return false;
    }
    // RunTool() has left lpadmin's own message in error_, and it becomes the end of the new text.
    // The three values are passed to one arg() call, so a percent sign in that message is not
    // taken for a place marker.
    if (!AddQueue(Queue()) || !SetDefault(Queue())) {
        error_ = QStringLiteral("cannot add the queue %1 with %2 (package cups, cups-ppdc): %3")
                     .arg(Queue(), SampleDriver(), error_);
        return false;
    }
    // An earlier attempt may have left a message although a later one succeeded.
    error_.clear();
    return true;
}

// Writes cupsd.conf and cups-files.conf for the current port_. passwordForJobs_ is read only here,
// so changing it after Start() has no effect, not even through Restart(), which reuses the files.
bool CupsScheduler::WriteConfiguration() {
    // Chained arg() calls fill the lowest-numbered marker left, not the first one in the text. The
    // calls must therefore stay in the order port, socket, job limit, authentication type, even
    // though %4 stands above %3. The Preserve lines are what JobFiles() and Jobs() depend on, and
    // the private values are set to none so that job attributes such as the name can be read
    // without logging in.
    const QString conf =
        QStringLiteral(
            "Listen 127.0.0.1:%1\n"
            "Listen %2\n"
            "LogLevel warn\n"
            "Browsing No\n"
            "BrowseLocalProtocols none\n"
            "DefaultAuthType %4\n"
            "PreserveJobFiles Yes\n"
            "PreserveJobHistory Yes\n"
            "MaxJobs 0\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Location /admin>\n  Order allow,deny\n  Allow all\n</Location>\n"
            // Loopback only, so anyone on this machine may administer it.
            "<Policy default>\n"
            "  JobPrivateAccess all\n  JobPrivateValues none\n"
            "  SubscriptionPrivateAccess all\n  SubscriptionPrivateValues none\n"
            "%3"
            "  <Limit All>\n    AuthType None\n    Order allow,deny\n"
            "    Allow all\n  </Limit>\n"
            "</Policy>\n")
            .arg(port_)
            .arg(DomainSocket())
            .arg(passwordForJobs_ ? QStringLiteral("  <Limit Create-Job Print-Job Send-Document>\n"
                                                   "    AuthType Basic\n    Require valid-user\n"
                                                   "    Order allow,deny\n    Allow all\n"
                                                   "  </Limit>\n")
                                  : QString())
            // cupsd takes Basic only where it is the default type.
            .arg(passwordForJobs_ ? QStringLiteral("Basic") : QStringLiteral("None"));
    // FileDevice has to be on for cupsd to accept file: device URIs, which AddQueue() and
    // AddRawQueue() use by default. Both logs named with %7 go into the same file.
    QString files =
        QStringLiteral(
            "ServerRoot %1\n"
            "RequestRoot %2\n"
            "TempDir %3\n"
            "CacheDir %4\n"
            "StateDir %5\n"
            "ErrorLog %6\n"
            "AccessLog %7\n"
            "PageLog %7\n"
            "FileDevice Yes\n")
            .arg(Path(QStringLiteral("etc")), SpoolFolder(), Path(QStringLiteral("spool/tmp")),
                 Path(QStringLiteral("cache")), Path(QStringLiteral("run")),
                 Path(QStringLiteral("log/error_log")), Path(QStringLiteral("log/access_log")));
    if (::geteuid() == 0) {
        // As root, cupsd drops to lp for its filters; root's own group may administer it.
        files += QStringLiteral("User lp\nGroup lp\nSystemGroup root\n");
    }
    return WriteFile(Path(QStringLiteral("etc/cupsd.conf")), conf) &&
           WriteFile(Path(QStringLiteral("etc/cups-files.conf")), files);
}

// Starts cupsd with the files already written and returns true only once it answers. Callers stop
// a former daemon first, because assigning daemon_ destroys the old QProcess.
bool CupsScheduler::LaunchDaemon() {
    daemon_ = std::make_unique<QProcess>();
    daemon_->setProcessChannelMode(QProcess::MergedChannels);
    daemon_->setStandardOutputFile(Path(QStringLiteral("log/cupsd.out")));
    // A test program that crashes takes its scheduler with it.
    daemon_->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QString program = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
    if (program.isEmpty()) {
        program = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }
    // -f: stay in the foreground; -c/-s: our own configuration (upper-case -C is a child mode).
    daemon_->start(program, {QStringLiteral("-f"), QStringLiteral("-c"),
                             Path(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                             Path(QStringLiteral("etc/cups-files.conf"))});
    if (!daemon_->waitForStarted(5000)) {
        error_ = QStringLiteral("cannot start cupsd: %1").arg(daemon_->errorString());
        return false;
    }
    // A new process is never stopped by SIGSTOP, whatever was done to the one before it.
    frozen_ = false;
    return WaitUntilAnswering(15000);
}

// Polls every 50 ms until the scheduler answers or the time is up. The cheap port and socket
// checks come first, so lpstat is started only once both hold.
bool CupsScheduler::WaitUntilAnswering(int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (daemon_->state() != QProcess::Running) {
            QFile log(Path(QStringLiteral("log/error_log")));
            log.open(QIODevice::ReadOnly);
            error_ =
                QStringLiteral("cupsd ended: %1").arg(QString::fromUtf8(log.readAll()).right(600));
            return false;
        }
        // Our own socket answering means it is our cupsd, not one that took the port first.
        if (AcceptsOnLoopback(port_) && QFileInfo::exists(DomainSocket()) &&
            !RunTool(QStringLiteral("lpstat"), {QStringLiteral("-r")}).isNull()) {
            return true;
        }
        QThread::msleep(50);
    }
    error_ = QStringLiteral("cupsd did not answer on port %1").arg(port_);
    return false;
}

bool CupsScheduler::Running() const {
    return daemon_ && daemon_->state() == QProcess::Running;
}

// Asks cupsd to end, waits up to 10 seconds, then kills it. With no daemon there is nothing to do,
// so repeated calls are harmless.
bool CupsScheduler::Stop() {
    if (!daemon_) {
        return true;
    }
    // A process held by SIGSTOP does not act on SIGTERM until it is continued, so without this the
    // whole 10 seconds would pass before the kill.
    if (frozen_) {
        Thaw();
    }
    if (daemon_->state() != QProcess::NotRunning) {
        daemon_->terminate();
        if (!daemon_->waitForFinished(10000)) {
            daemon_->kill();
            daemon_->waitForFinished(5000);
        }
    }
    daemon_.reset();
    return true;
}

bool CupsScheduler::ResetDefaultQueue() {
    if (!Running() && !Restart()) {
        return false;
    }
    // The result is ignored because a test may already have deleted the queue. Deleting first
    // matters: lpadmin -p on an existing queue would only modify it and could keep settings a test
    // had changed. The default goes with the queue, so it is set again afterwards.
    RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), Queue()});
    return AddQueue(Queue()) && SetDefault(Queue());
}

// Keeps port_ and the configuration files, so the address in CUPS_SERVER, which libcups may
// already have remembered, stays right.
bool CupsScheduler::Restart() {
    Stop();
    return LaunchDaemon();
}

// Running() stays true while frozen, since the process still exists. Tools run in this state get
// no answer and end at RunTool()'s time limit, so call Thaw() before administering queues.
void CupsScheduler::Freeze() {
    if (Running() && !frozen_) {
        ::kill(static_cast<pid_t>(daemon_->processId()), SIGSTOP);
        frozen_ = true;
    }
}

void CupsScheduler::Thaw() {
    if (daemon_ && frozen_) {
        ::kill(static_cast<pid_t>(daemon_->processId()), SIGCONT);
        frozen_ = false;
    }
}

// A null result means failure and an empty one means success without output; callers test isNull()
// to tell them apart. Only a tool that ran and failed sets error_; one that is not found or takes
// over 30 seconds leaves it unchanged.
QString CupsScheduler::RunTool(const QString& program, const QStringList& arguments) const {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), ServerAddress());
    environment.insert(QStringLiteral("HOME"), Path(QStringLiteral("home")));
    environment.remove(QStringLiteral("LPDEST"));
    environment.remove(QStringLiteral("PRINTER"));
    // DeviceUri() matches lpstat's English wording, which a translated locale would change.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    tool.setProcessEnvironment(environment);
    QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        path = QStandardPaths::findExecutable(
            program, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }
    if (path.isEmpty()) {
        return {};
    }
    tool.start(path, arguments);
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    const QString output = QString::fromUtf8(tool.readAllStandardOutput());
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        error_ = QString::fromUtf8(tool.readAllStandardError()).trimmed();
        return {};
    }
    // Decoding empty output can give a null string, which would look like a failure. lpadmin, for
    // one, prints nothing when it succeeds.
    return output.isNull() ? QStringLiteral("") : output;
}

// The place of -E matters: after -p it enables the queue and lets it accept jobs, while before -p
// it would ask for an encrypted connection.
bool CupsScheduler::AddQueue(const QString& name, const QString& deviceUri, const QString& driver) {
    return !RunTool(QStringLiteral("lpadmin"),
                    {QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                     deviceUri, QStringLiteral("-m"), driver})
                .isNull();
}

bool CupsScheduler::AddRawQueue(const QString& name, const QString& deviceUri) {
    return !RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-p"), name, QStringLiteral("-E"),
                                                QStringLiteral("-v"), deviceUri})
                .isNull();
}

// The scheduler contacts itself here, so it must be running and printerQueue must already exist.
bool CupsScheduler::AddDriverlessQueue(const QString& name, const QString& printerQueue) {
    return AddQueue(name,
                    QStringLiteral("ipp://127.0.0.1:%1/printers/%2").arg(port_).arg(printerQueue),
                    QStringLiteral("everywhere"));
}

QString CupsScheduler::DeviceUri(const QString& name) const {
    // All queues: lpstat takes a comma in a name it is given as a list separator.
    const QString prefix = QStringLiteral("device for %1: ").arg(name);
    for (const QString& line :
         RunTool(QStringLiteral("lpstat"), {QStringLiteral("-v")}).split(QLatin1Char('\n'))) {
        if (line.startsWith(prefix)) {
            return line.mid(prefix.size());
        }
    }
    return {};
}

bool CupsScheduler::DeleteQueue(const QString& name) {
    return !RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-x"), name}).isNull();
}

bool CupsScheduler::SetDefault(const QString& name) {
    return !RunTool(QStringLiteral("lpadmin"), {QStringLiteral("-d"), name}).isNull();
}

// Matches document files such as d00012-001 and passes over the other files in the spool folder.
// Job numbers are padded with zeros to five digits, so sorting by name puts d00009-001 before
// d00010-001.
QStringList CupsScheduler::JobFiles() const {
    static const QRegularExpression kJobFile(QStringLiteral("^d\\d{5,}-\\d{3}$"));
    QStringList files;
    const QDir spool(SpoolFolder());
    for (const QString& name : spool.entryList(QDir::Files, QDir::Name)) {
        if (kJobFile.match(name).hasMatch()) {
            files << spool.filePath(name);
        }
    }
    return files;
}

bool CupsScheduler::WaitForJobs(int count, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (JobFiles().size() >= count) {
            // A job file appears before its job is finished, so the count alone is not enough.
            // Empty lpstat output means that nothing is pending; a null string means that lpstat
            // failed, and the loop tries again.
            const QString pending = RunTool(QStringLiteral("lpstat"), {QStringLiteral("-o")});
            if (!pending.isNull() && pending.trimmed().isEmpty()) {
                return true;
            }
        }
        QThread::msleep(100);
    }
    return false;
}

QMap<QString, QString> CupsScheduler::PdfInfo(const QString& file) const {
    QMap<QString, QString> info;
    const QString text = RunTool(QStringLiteral("pdfinfo"), {file});
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Splits at the first colon only, so a value holding a time such as 10:20:30 stays whole.
        // Lines without a colon, or with nothing before it, are skipped.
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            info.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
        }
    }
    return info;
}

// The final "-" sends the text to standard output, which is what RunTool() returns; -layout keeps
// words roughly where they stand on the page.
QString CupsScheduler::PdfToText(const QString& file) const {
    return RunTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), file, QStringLiteral("-")});
}

QString CupsScheduler::PdfFonts(const QString& file) const {
    return RunTool(QStringLiteral("pdffonts"), {file});
}

// Writes an ipptool request into a temporary folder that is removed on return, runs it against
// Queue() and turns the CSV answer into one map per job.
QList<QMap<QString, QString>> CupsScheduler::Jobs() const {
    QTemporaryDir folder;
    const QString testFile = folder.filePath(QStringLiteral("get-jobs.test"));
    if (!WriteFile(testFile,
                   QStringLiteral("{\n"
                                  "  OPERATION Get-Jobs\n"
                                  "  GROUP operation-attributes-tag\n"
                                  "  ATTR charset attributes-charset utf-8\n"
                                  "  ATTR naturalLanguage attributes-natural-language en\n"
                                  "  ATTR uri printer-uri $uri\n"
                                  "  ATTR keyword which-jobs all\n"
                                  "  ATTR keyword requested-attributes "
                                  "job-id,job-name,job-state,media,orientation-requested,"
                                  "number-of-documents,copies\n"
                                  "  STATUS successful-ok\n"
                                  "  DISPLAY job-id\n"
                                  "  DISPLAY job-name\n"
                                  "  DISPLAY job-state\n"
                                  "  DISPLAY media\n"
                                  "  DISPLAY orientation-requested\n"
                                  "  DISPLAY number-of-documents\n"
                                  "  DISPLAY copies\n"
                                  "}\n"))) {
        return {};
    }
    const QString uri = QStringLiteral("ipp://%1/printers/%2").arg(ServerAddress(), Queue());
    const QString csv = RunTool(QStringLiteral("ipptool"), {QStringLiteral("-c"), uri, testFile});
    QList<QMap<QString, QString>> jobs;
    QStringList names;
    for (const QString& line : csv.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Values are quoted only when they hold a comma; the titles here hold one.
        QStringList fields;
        QString field;
        bool quoted = false;
        // A quote switches the quoted state and is itself dropped, and a comma ends a field only
        // outside quotes. So 7,"Label, small",9 gives the three fields 7, "Label, small" and 9.
        for (const QChar c : line) {
            if (c == QLatin1Char('"')) {
                quoted = !quoted;
            } else if (c == QLatin1Char(',') && !quoted) {
                fields << field;
                field.clear();
            } else {
                field += c;
            }
        }
        // The last field has no comma after it, so it is added here.
        fields << field;
        // The first line holds the attribute names, which become the keys for the lines after it.
        if (names.isEmpty()) {
            names = fields;
            continue;
        }
        QMap<QString, QString> job;
        // Stops at the shorter of the two lists, so a short line leaves its last attributes out of
        // the map.
        for (qsizetype i = 0; i < names.size() && i < fields.size(); ++i) {
            job.insert(names.at(i), fields.at(i));
        }
        jobs << job;
    }
    // Compares the ids as numbers; as text, job 10 would come before job 9.
    std::sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) {
        return a.value(QStringLiteral("job-id")).toInt() <
               b.value(QStringLiteral("job-id")).toInt();
    });
    return jobs;
}

}  // namespace tabrino::test
