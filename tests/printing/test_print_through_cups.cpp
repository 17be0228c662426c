#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "PrintingDoubles.h"
#include "platform/FormCanvas.h"
#include "platform/PageSetups.h"
#include "platform/PrinterDevice.h"
#include "platform/QtPrintDialog.h"
#include "printing/PrintLabel.h"
#include "support/MainWindowFixture.h"
#include "support/TestEnvironment.h"

using namespace tabrino;
using namespace tabrino::test;

namespace {

QString Run(const QString& program, const QStringList& arguments, int* exitCode = nullptr) {
    QProcess process;
    process.start(program, arguments);
    const bool finished = process.waitForFinished(30000);
    if (exitCode != nullptr) {
        *exitCode = finished ? process.exitCode() : -1;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

int FreeLoopbackPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    ::close(s);
    return port;
}

// A print scheduler of the test's own: its configuration, spool and logs in a temporary folder,
// listening on loopback only, keeping every job's document in its spool.
class PrivateScheduler {
public:
    ~PrivateScheduler() { Stop(); }

    QString Start() {
        for (const char* tool :
             {"cupsd", "lpadmin", "lpstat", "pdfinfo", "pdffonts", "pdftotext"}) {
            if (Find(QString::fromLatin1(tool)).isEmpty()) {
                return QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
            }
        }
        if (!dir_.isValid()) {
            return QStringLiteral("no temporary folder");
        }
        port_ = FreeLoopbackPort();
        const QString root = dir_.path();
        for (const char* sub : {"conf", "spool", "tmp", "cache", "state", "log"}) {
            QDir(root).mkpath(QString::fromLatin1(sub));
        }
        // The scheduler runs its filters as another user: every folder on the way stays readable.
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                        QFile::ExeGroup);
        ::chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777);
        Write(QStringLiteral("conf/cupsd.conf"),
              QStringLiteral("Listen 127.0.0.1:%1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                             "DefaultAuthType None\nPreserveJobFiles Yes\n"
                             "PreserveJobHistory Yes\nMaxJobs 0\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                             "    Allow all\n  </Limit>\n</Policy>\n")
                  .arg(port_));
        Write(QStringLiteral("conf/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\n"
                             "CacheDir %1/cache\nStateDir %1/state\nServerBin /usr/lib/cups\n"
                             "DataDir /usr/share/cups\nAccessLog %1/log/access_log\n"
                             "ErrorLog %1/log/error_log\nPageLog %1/log/page_log\n"
                             "FileDevice Yes\nSystemGroup root\n")
                  .arg(root));
        qputenv("CUPS_SERVER", QStringLiteral("127.0.0.1:%1").arg(port_).toUtf8());
        qputenv("HOME", root.toUtf8());
        scheduler_.start(Find(QStringLiteral("cupsd")),
                         {QStringLiteral("-f"), QStringLiteral("-c"), root + "/conf/cupsd.conf",
                          QStringLiteral("-s"), root + "/conf/cups-files.conf"});
        if (!scheduler_.waitForStarted(10000)) {
            return QStringLiteral("cupsd did not start");
        }
        for (int i = 0; i < 100; ++i) {
            int code = 0;
            Run(QStringLiteral("lpstat"), {QStringLiteral("-r")}, &code);
            if (code == 0) {
                return QString();
            }
            QThread::msleep(100);
        }
        return QStringLiteral("cupsd did not answer");
    }

    void Stop() {
        if (scheduler_.state() != QProcess::NotRunning) {
            scheduler_.terminate();
            scheduler_.waitForFinished(10000);
        }
    }

    bool AddDefaultQueue(const QString& queue) {
        int code = 0;
        Run(QStringLiteral("lpadmin"),
            {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
             QStringLiteral("file:///dev/null"), QStringLiteral("-m"),
             QStringLiteral("drv:///sample.drv/epson9.ppd")},
            &code);
        if (code != 0) {
            return false;
        }
        Run(QStringLiteral("lpadmin"), {QStringLiteral("-d"), queue}, &code);
        return code == 0;
    }

    bool DeleteQueue(const QString& queue) {
        int code = 0;
        Run(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue}, &code);
        return code == 0;
    }

    bool RefuseJobs(const QString& queue) {
        int code = 0;
        Run(Find(QStringLiteral("cupsreject")), {queue}, &code);
        return code == 0;
    }

    // The documents of the jobs received so far, oldest first.
    QStringList JobFiles() const {
        QStringList files;
        const QDir spool(dir_.filePath(QStringLiteral("spool")));
        for (const QString& name :
             spool.entryList({QStringLiteral("d*-001")}, QDir::Files, QDir::Name)) {
            files << spool.filePath(name);
        }
        return files;
    }

private:
    static QString Find(const QString& tool) {
        return QStandardPaths::findExecutable(
            tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin"),
                   QStringLiteral("/bin")});
    }
    void Write(const QString& name, const QString& text) {
        QFile file(dir_.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    QTemporaryDir dir_;
    int port_ = -1;
    QProcess scheduler_;
};

QString Info(const QString& pdf, const QString& field) {
    for (const QString& line : Run(QStringLiteral("pdfinfo"), {pdf}).split(QLatin1Char('\n'))) {
        if (line.startsWith(field + QLatin1Char(':'))) {
            return line.mid(field.size() + 1).trimmed();
        }
    }
    return QString();
}

QStringList TextLines(const QString& pdf) {
    QStringList lines;
    for (const QString& line :
         Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty() && line != QStringLiteral("\f")) {
            lines << line.trimmed();
        }
    }
    return lines;
}

QString Fonts(const QString& pdf) {
    return Run(QStringLiteral("pdffonts"), {pdf});
}

// Answers the real Print dialog once it is up: the copy count, then OK.
void AnswerPrintDialog(int copies) {
    QTimer::singleShot(0, [copies] {
        QDialog* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            AnswerPrintDialog(copies);
            return;
        }
        if (auto* count = dialog->findChild<QSpinBox*>(QStringLiteral("copies"))) {
            count->setValue(copies);
        }
        dialog->accept();
    });
}

const QString kQueue = QStringLiteral("Labels");

}  // namespace

class PrintThroughCupsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        const QString problem = scheduler_.Start();
        if (!problem.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(problem);
        }
    }

    void init() { QVERIFY(scheduler_.AddDefaultQueue(kQueue)); }

    void threeCopiesGiveThreeLabelSizedJobs() {
        Window w;
        Form1& form = w.form();
        form.Line(0).SetText(QStringLiteral("DISK 1"));
        form.Line(0).SetBold(true);
        form.Line(0).SetFontSize(12);
        form.Line(2).SetText(QStringLiteral("Backup"));
        form.Line(7).SetText(QStringLiteral("Last"));
        const int before = static_cast<int>(scheduler_.JobFiles().size());
        AnswerPrintDialog(3);
        QCOMPARE(PrintLabel(form), 3);
        const QStringList jobs = scheduler_.JobFiles().mid(before);
        QCOMPARE(jobs.size(), 3);
        for (const QString& job : jobs) {
            QCOMPARE(Info(job, QStringLiteral("Pages")), QStringLiteral("1"));
            QVERIFY2(Info(job, QStringLiteral("Page size")).startsWith(QStringLiteral("216 x 216")),
                     qPrintable(Info(job, QStringLiteral("Page size"))));
            QCOMPARE(TextLines(job),
                     (QStringList{QStringLiteral("DISK 1"), QStringLiteral("Backup"),
                                  QStringLiteral("Last")}));
            QVERIFY(Fonts(job).contains(QStringLiteral("Bold")));
        }
    }

    void aQueueDeletedAfterTheSetUpLeavesTheLabelIntact() {
        Window w;
        Form1& form = w.form();
        form.Line(1).SetText(QStringLiteral("kept"));
        w.imports.whileSetupDialogIsOpen = [this] { scheduler_.DeleteQueue(kQueue); };
        const QStringList before = scheduler_.JobFiles();
        AnswerPrintDialog(1);
        QCOMPARE(PrintLabel(form), 0);
        // (Deleting a queue takes its old jobs with it.)
        for (const QString& job : scheduler_.JobFiles()) {
            QVERIFY2(before.contains(job), qPrintable(job));
        }
        QCOMPARE(form.Line(1).Text(), QStringLiteral("kept"));
        QVERIFY(form.Line(1).IsVisible());
        QVERIFY(!form.Element("Label1").IsVisible());
    }

    void aQueueRefusingJobsReportsNothingPrinted() {
        Window w;
        Form1& form = w.form();
        form.Line(0).SetText(QStringLiteral("refused"));
        QVERIFY(scheduler_.RefuseJobs(kQueue));
        const QStringList before = scheduler_.JobFiles();
        AnswerPrintDialog(2);
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(scheduler_.JobFiles(), before);
        QCOMPARE(form.Line(0).Text(), QStringLiteral("refused"));
        QVERIFY(form.Line(0).IsVisible());
    }

    // Last: the scheduler does not come back.
    void aStoppedSchedulerLeavesTheLabelIntact() {
        Window w;
        Form1& form = w.form();
        form.Line(1).SetText(QStringLiteral("kept"));
        w.imports.whileSetupDialogIsOpen = [this] { scheduler_.Stop(); };
        AnswerPrintDialog(1);
        QCOMPARE(PrintLabel(form), 0);
        QCOMPARE(form.Line(1).Text(), QStringLiteral("kept"));
        QVERIFY(form.Line(1).IsVisible());
        QVERIFY(form.isVisible());
    }

private:
    // A main window printing on the private scheduler's default queue through the real Print
    // dialog; the set-up dialog is a stand-in that chooses the 300 x 300 label paper.
    struct Window {
        Window()
            : imports(log),
              dialog([] { return kQueue; }),
              printers([] { return kQueue; },
                       [this](const QString& queue) { return setups.For(queue); }),
              main(Outside()) {
            imports.device = kQueue + QStringLiteral(",EPSON9,file:///dev/null");
            setups.Keep(kQueue, {QPageSize(QSizeF(3, 3), QPageSize::Inch), QPageLayout::Portrait});
        }
        Services Outside() {
            Services outside;
            outside.imports = &imports;
            outside.printDialog = &dialog;
            outside.printers = &printers;
            outside.pageSetups = &setups;
            return outside;
        }
        Form1& form() { return *main.form; }

        Log log;
        ScriptedImports imports;
        QtPrintDialog dialog;
        PageSetups setups;
        QtPrinterDevices printers;
        MainWindowFixture main;
    };

    PrivateScheduler scheduler_;
};

QTEST_MAIN(PrintThroughCupsTest)
#include "test_print_through_cups.moc"
