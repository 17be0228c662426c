#include "support/EverywherePrinter.h"

#include <signal.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "support/LoopbackPorts.h"
#include "support/PrivateDisplay.h"

namespace tabrino::test {

namespace {

QString Executable(const QString& name) {
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty()) {
        path = QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }
    return path;
}

bool WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(text.toUtf8()) == text.toUtf8().size();
}

QString Tail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll()).right(600).trimmed();
}

void Stop(std::unique_ptr<QProcess>& process) {
    if (process) {
        StopProcess(*process);
        process.reset();
    }
}

// Whether an avahi-daemon already runs on this machine (its own check, by its pid file).
bool AvahiRunning(const QString& avahi) {
    QProcess check;
    check.start(avahi, {QStringLiteral("--check")});
    return check.waitForFinished(10000) && check.exitStatus() == QProcess::NormalExit &&
           check.exitCode() == 0;
}

// A system bus for avahi and ippeveprinter alone: anyone on it may own and call anything, which
// is fine for a socket in a private folder.
const char* const kBusConfiguration = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
)";

// Loopback only, and nothing published but the printer.
const char* const kAvahiConfiguration = R"([server]
use-ipv4=yes
use-ipv6=yes
allow-interfaces=lo
enable-dbus=yes
ratelimit-interval-usec=1000000
ratelimit-burst=1000
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
publish-addresses=yes
)";

}  // namespace

QString EverywherePrinter::LabelPrinter() {
    // Margins in hundredths of a millimetre: 635 is a quarter inch.
    return QStringLiteral(
        "ATTR keyword media-supported "
        "na_letter_8.5x11in,iso_a4_210x297mm,custom_min_12.7x12.7mm,custom_max_215.9x355.6mm\n"
        "ATTR keyword media-default na_letter_8.5x11in\n"
        "ATTR keyword media-ready na_letter_8.5x11in\n"
        "ATTR collection media-size-supported "
        "{MEMBER integer x-dimension 21590 MEMBER integer y-dimension 27940},"
        "{MEMBER integer x-dimension 21000 MEMBER integer y-dimension 29700},"
        "{MEMBER rangeOfInteger x-dimension 1270-21590"
        " MEMBER rangeOfInteger y-dimension 1270-35560}\n"
        "ATTR integer media-bottom-margin-supported 635\n"
        "ATTR integer media-left-margin-supported 635\n"
        "ATTR integer media-right-margin-supported 635\n"
        "ATTR integer media-top-margin-supported 635\n"
        "ATTR mimeMediaType document-format-supported image/pwg-raster\n"
        "ATTR keyword pwg-raster-document-type-supported sgray_8\n"
        "ATTR resolution pwg-raster-document-resolution-supported 300dpi\n"
        "ATTR keyword print-color-mode-supported monochrome\n"
        "ATTR keyword print-color-mode-default monochrome\n");
}

EverywherePrinter::EverywherePrinter()
    : folder_(QDir::tempPath() + QStringLiteral("/tabrino-ippeve-XXXXXX")) {}

EverywherePrinter::~EverywherePrinter() {
    Stop(printer_);
    Stop(avahi_);
    Stop(bus_);
}

QString EverywherePrinter::Uri() const {
    return QStringLiteral("ipp://localhost:%1/ipp/print").arg(port_);
}

bool EverywherePrinter::StartProcess(std::unique_ptr<QProcess>& process, const QString& program,
                                     const QStringList& arguments, const QString& log) {
    process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(folder_.filePath(log));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!busAddress_.isEmpty()) {
        environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), busAddress_);
    }
    process->setProcessEnvironment(environment);
    // A test program that dies takes its printer and daemons with it.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process->start(program, arguments);
    if (!process->waitForStarted(10000)) {
        error_ = QStringLiteral("cannot start %1: %2").arg(program, process->errorString());
        return false;
    }
    return true;
}

bool EverywherePrinter::StartDnsSd() {
    const QString avahi = Executable(QStringLiteral("avahi-daemon"));
    if (avahi.isEmpty()) {
        error_ = QStringLiteral(
            "avahi-daemon is not installed (package avahi-daemon): ippeveprinter needs DNS-SD");
        return false;
    }
    if (AvahiRunning(avahi)) {
        return true;  // the machine's own, on the machine's system bus
    }
    const QString dbus = Executable(QStringLiteral("dbus-daemon"));
    if (dbus.isEmpty()) {
        error_ = QStringLiteral("dbus-daemon is not installed (package dbus)");
        return false;
    }
    const QString socket = folder_.filePath(QStringLiteral("system_bus_socket"));
    if (!WriteFile(folder_.filePath(QStringLiteral("bus.conf")),
                   QString::fromLatin1(kBusConfiguration).arg(socket)) ||
        !WriteFile(folder_.filePath(QStringLiteral("avahi.conf")),
                   QString::fromLatin1(kAvahiConfiguration))) {
        error_ = QStringLiteral("cannot write the bus and avahi configurations");
        return false;
    }
    if (!StartProcess(
            bus_, dbus,
            {QStringLiteral("--config-file=") + folder_.filePath(QStringLiteral("bus.conf")),
             QStringLiteral("--nofork"), QStringLiteral("--nopidfile")},
            QStringLiteral("bus.log"))) {
        return false;
    }
    QDeadlineTimer busUp(15000);
    while (!QFileInfo::exists(socket) && !busUp.hasExpired() && !bus_->waitForFinished(20)) {
    }
    if (!QFileInfo::exists(socket)) {
        error_ = QStringLiteral("the private system bus did not start: ") +
                 Tail(folder_.filePath(QStringLiteral("bus.log")));
        return false;
    }
    busAddress_ = QStringLiteral("unix:path=") + socket;
    // --no-drop-root and --no-chroot: it runs as whoever runs the test, with no set-up of its
    // own user; its configuration keeps it on loopback.
    if (!StartProcess(avahi_, avahi,
                      {QStringLiteral("--no-drop-root"), QStringLiteral("--no-chroot"),
                       QStringLiteral("--no-rlimits"), QStringLiteral("-f"),
                       folder_.filePath(QStringLiteral("avahi.conf"))},
                      QStringLiteral("avahi.log"))) {
        return false;
    }
    QDeadlineTimer avahiUp(30000);
    while (!avahiUp.hasExpired() && !avahi_->waitForFinished(20)) {
        if (Tail(folder_.filePath(QStringLiteral("avahi.log")))
                .contains(QStringLiteral("Server startup complete"))) {
            return true;
        }
    }
    error_ = QStringLiteral("avahi-daemon did not start: ") +
             Tail(folder_.filePath(QStringLiteral("avahi.log")));
    return false;
}

bool EverywherePrinter::Start(const QString& attributes) {
    if (!folder_.isValid()) {
        error_ = QStringLiteral("no temporary folder");
        return false;
    }
    const QString ippeveprinter = Executable(QStringLiteral("ippeveprinter"));
    if (ippeveprinter.isEmpty()) {
        error_ = QStringLiteral("ippeveprinter is not installed (package cups-ipp-utils)");
        return false;
    }
    // cupsd's backend, running as lp, only talks to the printer; the kept documents are
    // written by ippeveprinter itself, as the test's own user.
    const QString spool = folder_.filePath(QStringLiteral("spool"));
    QDir().mkpath(spool);
    if (!WriteFile(folder_.filePath(QStringLiteral("printer.conf")), attributes)) {
        error_ = QStringLiteral("cannot write the printer's attributes");
        return false;
    }
    if (!StartDnsSd()) {
        return false;
    }
    // A port may be taken by another program between the look-up and the printer's bind.
    for (int attempt = 0; attempt < 5; ++attempt) {
        port_ = FreeLoopbackPort();
        // -n localhost, not 127.0.0.1: it listens on IPv6 as well, and names itself so in
        // its URIs. -k keeps each document. Its formats come with the attributes (it takes no
        // -f beside -a).
        if (!StartProcess(
                printer_, ippeveprinter,
                {QStringLiteral("-n"), QStringLiteral("localhost"), QStringLiteral("-p"),
                 QString::number(port_), QStringLiteral("-d"), spool, QStringLiteral("-k"),
                 QStringLiteral("-a"), folder_.filePath(QStringLiteral("printer.conf")),
                 QStringLiteral("TabrinoRaster")},
                QStringLiteral("printer.log"))) {
            return false;
        }
        QDeadlineTimer up(30000);
        while (!up.hasExpired() && !AcceptsOnLoopback(port_) && !printer_->waitForFinished(20)) {
        }
        if (printer_->state() == QProcess::Running && AcceptsOnLoopback(port_)) {
            return true;
        }
        error_ = QStringLiteral("ippeveprinter did not start: ") +
                 Tail(folder_.filePath(QStringLiteral("printer.log")));
        Stop(printer_);
    }
    return false;
}

QStringList EverywherePrinter::Documents() const {
    QStringList documents;
    QDir spool(folder_.filePath(QStringLiteral("spool")));
    // ippeveprinter names each kept document after its job number, so by name is by age.
    for (const QFileInfo& file : spool.entryInfoList(QDir::Files, QDir::Name)) {
        if (file.suffix() == QStringLiteral("pwg")) {
            documents << file.absoluteFilePath();
        }
    }
    return documents;
}

bool EverywherePrinter::WaitForDocuments(int count, int timeoutMs) const {
    QDeadlineTimer deadline(timeoutMs);
    while (Documents().size() < count) {
        if (deadline.hasExpired() || !printer_ || printer_->waitForFinished(50)) {
            return false;
        }
    }
    return true;
}

}  // namespace tabrino::test
