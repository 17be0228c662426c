#include <cups/cups.h>
#include <unistd.h>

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
const QByteArray kPassword = QByteArrayLiteral("label-Pass-73");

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
            !Run(QStringLiteral("chpasswd"), {}, kUser.toUtf8() + ':' + kPassword + '\n')) {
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

    void thePasswordIsAskedForAndTheCopyGoesOnce_data() {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("told");
        const ScriptedPasswords::Given right{kUser.toUtf8(), kPassword};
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
            QVERIFY(!suite_.messages.told.at(0).text.contains(QString::fromUtf8(kPassword)));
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
                QTest::keyClicks(password, QString::fromUtf8(kPassword));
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
        QVERIFY(!logged.contains(QString::fromUtf8(kPassword)));
    }

private:
    SchedulerFixture suite_;
};

QTEST_MAIN(PrintWithPasswordTest)
#include "test_PrintWithPassword.moc"
