#include <cups/cups.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QProcess>
#include <QtTest>

#include "platform/print/CupsLabelJobs.h"
#include "platform/print/PasswordDialog.h"
#include "printing/PrintLabel.h"
#include "support/ModalDialog.h"
#include "support/PrintingDoubles.h"
#include "support/SchedulerFixture.h"

using namespace tabrino;
using namespace tabrino::test;

namespace {

// A user of this machine whom the scheduler knows by a password, for the time of the tests; one
// of this run's own, so that another run of the suite on the machine cannot remove it meanwhile.
const QString kUser = QStringLiteral("tabrinoprint%1").arg(::getpid());

// The password, kept masked (each byte XOR kMask): one test looks for it in this process's
// memory, where a plain copy of the tests' own would stand in the way. The user is given it as
// its hash (openssl passwd -6), so that nothing here joins it to the user name.
constexpr char kMask = static_cast<char>(0xA5);
constexpr std::array<unsigned char, 13> kMaskedPassword{0xC9, 0xC4, 0xC7, 0xC0, 0xC9, 0x88, 0xF5,
                                                        0xC4, 0xD6, 0xD6, 0x88, 0x92, 0x96};
const QByteArray kPasswordHash = QByteArrayLiteral(
    "$6$tabrinolabels$2u92yiAXSWdyzkBuQOxfjTya5o.ZoF.JZw7ukvnbX6B/tmWD4LNV/QpgaVM7XobWuLNu.607TG/"
    "8SnBwxssgg/");

QByteArray Masked(const QByteArray& plain) {
    QByteArray masked = plain;
    for (char& c : masked) {
        c = static_cast<char>(c ^ kMask);
    }
    return masked;
}

// The password appended, plain, to `to`, which has room for it (so no copy is left behind).
void AppendPassword(QByteArray& to) {
    for (const unsigned char c : kMaskedPassword) {
        to.append(static_cast<char>(c ^ 0xA5));
    }
}

// The password, plain, in a buffer of its own.
QByteArray Password() {
    QByteArray plain;
    plain.reserve(static_cast<qsizetype>(kMaskedPassword.size()));
    AppendPassword(plain);
    return plain;
}

QByteArray MaskedPassword() {
    return QByteArray(reinterpret_cast<const char*>(kMaskedPassword.data()),
                      static_cast<qsizetype>(kMaskedPassword.size()));
}

bool Run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        return false;
    }
    process.write(input);
    process.closeWriteChannel();
    return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

using Answers = QList<ScriptedPasswords::Given>;

// Every message of the print path's log while it lives, that category turned on.
class PrintLog {
public:
    PrintLog() {
        lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("tabrino.print.debug=true"));
        previous_ = qInstallMessageHandler(&PrintLog::Keep);
    }
    ~PrintLog() {
        qInstallMessageHandler(previous_);
        QLoggingCategory::setFilterRules(QString());
    }
    PrintLog(const PrintLog&) = delete;
    PrintLog& operator=(const PrintLog&) = delete;

    static QStringList& lines() {
        static QStringList kept;
        return kept;
    }

private:
    static void Keep(QtMsgType /*type*/, const QMessageLogContext& context, const QString& text) {
        if (context.category != nullptr && QByteArray(context.category) == "tabrino.print") {
            lines() << text;
        }
    }

    QtMessageHandler previous_ = nullptr;
};

// Where `masked` (Masked() of what is looked for) stands in this process's readable memory, as
// /proc/self/maps lists it and /proc/self/mem reads it, counted; the buffer the reading goes
// through is left out.
int CopiesInMemory(const QByteArray& masked) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly) || masked.isEmpty()) {
        return -1;
    }
    const QList<QByteArray> regions = maps.readAll().split('\n');
    constexpr std::size_t kChunk = std::size_t{1} << 20;
    constexpr quint64 kLargestRegion = quint64{1} << 34;  // 16 GiB
    const std::size_t overlap = static_cast<std::size_t>(masked.size()) - 1;
    void* mapped = ::mmap(nullptr, kChunk + overlap, PROT_READ | PROT_WRITE,
                          MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    const int memory = ::open("/proc/self/mem", O_RDONLY);
    if (mapped == MAP_FAILED || memory < 0) {
        return -1;
    }
    const auto* buffer = static_cast<const unsigned char*>(mapped);
    int copies = 0;
    for (const QByteArray& region : regions) {
        const QList<QByteArray> fields = region.simplified().split(' ');
        if (fields.size() < 2 || !fields.at(1).startsWith('r') ||
            (fields.size() >= 6 && fields.at(5).startsWith("[v"))) {  // [vvar], [vsyscall]
            continue;
        }
        const QList<QByteArray> range = fields.at(0).split('-');
        const quint64 start = range.value(0).toULongLong(nullptr, 16);
        const quint64 end = range.value(1).toULongLong(nullptr, 16);
        // Our own buffer, and what no process of this size has written: AddressSanitizer's
        // shadow memory, terabytes of it, holds no bytes of the program's, only their state,
        // and reading it page by page would take hours.
        if (start == reinterpret_cast<quint64>(mapped) || end - start > kLargestRegion) {
            continue;
        }
        for (quint64 at = start; at < end; at += kChunk) {
            const std::size_t wanted =
                static_cast<std::size_t>(std::min<quint64>(kChunk + overlap, end - at));
            const ssize_t got = ::pread(memory, mapped, wanted, static_cast<off_t>(at));
            if (got <= 0) {
                break;
            }
            const auto size = static_cast<std::size_t>(got);
            for (std::size_t i = 0; i + overlap < size && i < kChunk; ++i) {
                std::size_t same = 0;
                while (same <= overlap &&
                       static_cast<char>(buffer[i + same] ^ 0xA5) == masked.at(same)) {
                    ++same;
                }
                copies += same > overlap ? 1 : 0;
            }
        }
    }
    ::close(memory);
    ::munmap(mapped, kChunk + overlap);
    return copies;
}

// What libcups would send for the user and password, each masked: "user:password" and its
// base64. The plain forms are wiped as they are made.
QList<QByteArray> MaskedCredentials() {
    QByteArray plain = kUser.toUtf8() + ':';
    plain.reserve(plain.size() + static_cast<qsizetype>(kMaskedPassword.size()));
    AppendPassword(plain);
    QByteArray encoded = plain.toBase64();
    QList<QByteArray> masked{Masked(plain), Masked(encoded)};
    std::memset(plain.data(), 0, static_cast<std::size_t>(plain.size()));
    std::memset(encoded.data(), 0, static_cast<std::size_t>(encoded.size()));
    return masked;
}

// Gives the password in a buffer it shares with the program, and keeps that buffer to be read
// once the program is done with it.
class SharedPasswords : public PasswordPrompt {
public:
    int asked = 0;
    QByteArray given;

    bool Ask(const QString& /*printer*/, const QString& /*server*/, bool /*again*/,
             QByteArray& user, QByteArray& password) override {
        ++asked;
        user = kUser.toUtf8();
        given = Password();
        password = given;
        return true;
    }
};

}  // namespace

Q_DECLARE_METATYPE(Answers)

// Print Label on a scheduler that wants a user name and password to take a job (AuthType Basic
// on job submission, a local test user): the password is asked for, libcups authenticates, and
// the copy goes once; a password that is not taken is asked for again; Cancel prints nothing and
// says so. The password is never shown or told.
class PrintWithPasswordTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (::geteuid() != 0) {
            TABRINO_SKIP_OR_FAIL("a local test user can only be made as root");
        }
        Run(QStringLiteral("userdel"), {kUser});
        if (!Run(QStringLiteral("useradd"),
                 {QStringLiteral("-M"), QStringLiteral("-N"), QStringLiteral("-s"),
                  QStringLiteral("/usr/sbin/nologin"), kUser}) ||
            !Run(QStringLiteral("chpasswd"), {QStringLiteral("-e")},
                 kUser.toUtf8() + ':' + kPasswordHash + '\n')) {
            TABRINO_SKIP_OR_FAIL("cannot make a local test user (package passwd)");
        }
        suite_.cups.RequirePasswordForJobs();
        suite_.Start();
        // The user the program prints as, as the user's client.conf names it.
        QDir().mkpath(qEnvironmentVariable("HOME") + QStringLiteral("/.cups"));
        QFile conf(qEnvironmentVariable("HOME") + QStringLiteral("/.cups/client.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("User " + kUser.toUtf8() + "\n");
        conf.close();
        QCOMPARE(QString::fromUtf8(cupsUser()), kUser);
    }

    void cleanupTestCase() { Run(QStringLiteral("userdel"), {kUser}); }

    void init() { suite_.Init(); }
    void cleanup() { suite_.Cleanup(); }

    // After a print with the right password nothing of it is left in the process: not the
    // password in the buffer handed to libcups, not the "user:password" libcups made of it, not
    // its base64 in the connection's authorisation string, field and buffers. (First of the
    // tests, before any other has made copies of its own.)
    void noPasswordIsLeftInMemoryAfterAPrint() {
        SharedPasswords passwords;
        CupsLabelPrinter printer(suite_.Setups(), suite_.Descriptions(), passwords);
        MainWindow& form =
            *suite_.OpenWindow([&printer](TestServices& with) { with.With(printer); }).form;
        form.Line(0).SetText(QStringLiteral("secret kept"));
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(2, true);
        QCOMPARE(PrintLabel(form), 2);
        QCOMPARE(passwords.asked, 1);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + 2));
        // The buffer the password was given in reads all zero.
        QCOMPARE(passwords.given, QByteArray(passwords.given.size(), '\0'));
        QCOMPARE(passwords.given.size(), qsizetype(kMaskedPassword.size()));
        const QList<QByteArray> credentials = MaskedCredentials();
        const QByteArray password = MaskedPassword();
        // The scan finds what is there: a copy made on purpose shows.
        {
            QByteArray probe = Password();
            QCOMPARE(CopiesInMemory(password), 1);
            std::memset(probe.data(), 0, static_cast<std::size_t>(probe.size()));
        }
        QCOMPARE(CopiesInMemory(password), 0);
        QCOMPARE(CopiesInMemory(credentials.at(0)), 0);
        QCOMPARE(CopiesInMemory(credentials.at(1)), 0);
    }

    void thePasswordIsAskedForAndTheCopyGoesOnce_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("told");
        const ScriptedPasswords::Given right{kUser.toUtf8(), Password()};
        const ScriptedPasswords::Given wrong{kUser.toUtf8(), "not-the-password"};
        QTest::newRow("the right password") << Answers{right} << 1 << 1 << QString();
        QTest::newRow("a wrong password, then the right one")
            << Answers{wrong, right} << 2 << 1 << QString();
        QTest::newRow("Cancel") << Answers{} << 1 << 0 << QStringLiteral("No password was given");
        QTest::newRow("a wrong password every time")
            << Answers{wrong, wrong, wrong} << 3 << 0
            << QStringLiteral("did not accept the user name and password");
    }

    void thePasswordIsAskedForAndTheCopyGoesOnce() {
        QFETCH(Answers, answers);
        QFETCH(int, asked);
        QFETCH(int, printed);
        QFETCH(QString, told);
        ScriptedPasswords passwords;
        passwords.answers = answers;
        CupsLabelPrinter printer(suite_.Setups(), suite_.Descriptions(), passwords);
        MainWindow& form =
            *suite_.OpenWindow([&printer](TestServices& with) { with.With(printer); }).form;
        form.Line(0).SetText(QStringLiteral("with a password"));
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        const qsizetype jobsBefore = suite_.cups.Jobs().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true);

        QCOMPARE(PrintLabel(form), printed);

        QCOMPARE(passwords.asked.size(), asked);
        for (qsizetype i = 0; i < passwords.asked.size(); ++i) {
            QCOMPARE(passwords.asked.at(i).printer, CupsScheduler::Queue());
            QCOMPARE(QString::fromUtf8(passwords.asked.at(i).userShown), kUser);
            QCOMPARE(passwords.asked.at(i).again, i > 0);
        }
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + printed));
        QCOMPARE(suite_.cups.JobFiles().size(), filesBefore + printed);
        // One job for each copy printed, and none left over from a refused request.
        QCOMPARE(suite_.cups.Jobs().size(), jobsBefore + printed);
        if (told.isEmpty()) {
            QVERIFY(suite_.messages.told.isEmpty());
        } else {
            QCOMPARE(suite_.messages.told.size(), 1);
            QVERIFY2(suite_.messages.told.at(0).text.contains(told),
                     qPrintable(suite_.messages.told.at(0).text));
            QVERIFY(!suite_.messages.told.at(0).text.contains(QString::fromUtf8(Password())));
        }
    }

    // Only a job needs the password: Option > Configure Printer asks the scheduler questions it
    // answers without one, so it opens the printer's set-up dialog and tells of no refusal.
    void configurePrinterIsRefusedNothing() {
        MainWindowFixture& window = suite_.OpenWindow();
        window.ConnectCommands();
        suite_.answers->SetUpForLabels();
        window.form->Elements().mnuConfig.trigger();
        QVERIFY2(suite_.messages.told.isEmpty(), qPrintable(suite_.messages.told.value(0).text));
        const std::optional<PageSetup> kept = suite_.Setups().For(CupsScheduler::Queue());
        QVERIFY(kept.has_value());
        QCOMPARE(kept->pageSize.size(QPageSize::Inch), QSizeF(3.0, 3.0));
    }

    // The real dialog: the user name preset, the password typed into a field that does not show
    // it, and the copy printed; the password appears in no message and in no line of the print
    // path's log, which tells the request, its answer and the password asked for.
    void theRealDialogAsksForThePassword() {
        const PrintLog log;
        MainWindow& form = *suite_.OpenWindow().form;
        form.Line(0).SetText(QStringLiteral("through the dialog"));
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true);
        bool asked = false;
        QString userShown;
        bool hidden = false;
        bool focused = false;
        bool askedAgain = false;
        QObject watching;
        // Given time for the two dialogs before it and the scheduler's first refusal, on a slow
        // (sanitized) build too; what it shows is checked once it is answered, so that nothing
        // leaves it open.
        WhenModalOpens<PasswordDialog>(
            QString(),
            [&](PasswordDialog& dialog) {
                asked = true;
                auto* password = DialogAnswers::Find<QLineEdit>(dialog, "password");
                userShown = DialogAnswers::Find<QLineEdit>(dialog, "user")->text();
                hidden = password->echoMode() == QLineEdit::Password;
                focused = dialog.focusWidget() == password;
                QTest::keyClicks(password, QString::fromUtf8(Password()));
                QTest::keyClick(password, Qt::Key_Return);
                // The right password is not asked for again; should it be, the dialog is
                // cancelled, so that the test fails instead of waiting on it for ever.
                WhenModalOpens<PasswordDialog>(
                    QString(),
                    [&askedAgain](PasswordDialog& again) {
                        askedAgain = true;
                        again.reject();
                    },
                    ModalWait{.timeoutMs = 60000,
                              .owner = &watching,
                              .ifItNeverOpens = IfItNeverOpens::Ignore});
            },
            ModalWait{.timeoutMs = 60000, .owner = &watching});
        QCOMPARE(PrintLabel(form), 1);
        QVERIFY(asked);
        QVERIFY(!askedAgain);
        QCOMPARE(userShown, kUser);
        QVERIFY(hidden);
        QVERIFY(focused);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + 1));
        QVERIFY(suite_.messages.told.isEmpty());
        const QString logged = PrintLog::lines().join(QLatin1Char('\n'));
        QVERIFY2(logged.contains(QStringLiteral("Print-Job")), qPrintable(logged));
        QVERIFY2(logged.contains(QStringLiteral("password asked for")), qPrintable(logged));
        QVERIFY(!logged.contains(QString::fromUtf8(Password())));
    }

    // The scheduler killed while the password dialog is up: libcups cannot make the connection
    // anew and answers with a 503 of its own. The user is told the scheduler is not running,
    // not that it is busy; nothing printed, and once it runs again the next print goes.
    void aSchedulerKilledDuringThePasswordDialogIsToldAsNotRunning() {
        MainWindow& form = *suite_.OpenWindow().form;
        form.Line(0).SetText(QStringLiteral("killed meanwhile"));
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true);
        bool stopped = false;
        QObject watching;
        WhenModalOpens<PasswordDialog>(
            QString(),
            [&](PasswordDialog& dialog) {
                stopped = suite_.cups.Stop();
                auto* password = DialogAnswers::Find<QLineEdit>(dialog, "password");
                QTest::keyClicks(password, QString::fromUtf8(Password()));
                QTest::keyClick(password, Qt::Key_Return);
            },
            ModalWait{.timeoutMs = 60000, .owner = &watching});
        QCOMPARE(PrintLabel(form), 0);
        QVERIFY(stopped);
        QCOMPARE(suite_.messages.told.size(), 1);
        const QString said = suite_.messages.told.constFirst().text;
        QVERIFY2(said.contains(QStringLiteral("is not running")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("busy")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("did not answer")), qPrintable(said));
        QVERIFY(suite_.cups.Restart());
    }

private:
    SchedulerFixture suite_;
};

QTEST_MAIN(PrintWithPasswordTest)
#include "test_PrintWithPassword.moc"
