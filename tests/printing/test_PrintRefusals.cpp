#include <cups/cups.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/RealServices.h"
#include "mainwindow/MainWindow.h"
#include "platform/print/CupsPrintServices.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printing/ExitCommand.h"
#include "printing/PrintLabel.h"
#include "support/DialogAnswers.h"
#include "support/FakeIppServer.h"
#include "support/MainWindowFixture.h"
#include "support/MessagesDouble.h"
#include "support/ModalDialog.h"
#include "support/SchedulerFixture.h"
#include "support/TestEnvironment.h"

using namespace tabrino;
using namespace tabrino::test;
using Fake = FakeIppServer;

Q_DECLARE_METATYPE(Fake::Behaviour)

namespace {

Fake::Behaviour Hostile(Fake::Target target, Fake::Delivery delivery, int httpStatus = 403,
                        int stallAfterBytes = 60) {
    Fake::Behaviour behaviour;
    behaviour.target = target;
    behaviour.delivery = delivery;
    behaviour.httpStatus = httpStatus;
    behaviour.stallAfterBytes = stallAfterBytes;
    return behaviour;
}

// A Print-Job answer that breaks off after the whole request was read: the job is the
// scheduler's, listed when it is asked, or the question stalls as well.
Fake::Behaviour BrokenAnswer(Fake::Delivery delivery, bool jobsListed) {
    Fake::Behaviour behaviour = Hostile(
        jobsListed ? Fake::Target::PrintJob : Fake::Target::PrintJobAndJobs, delivery, 403, -1);
    behaviour.trickleMilliseconds = 500;
    behaviour.listsJobs = true;
    behaviour.hostileAnswers = jobsListed ? 0 : 2;
    return behaviour;
}

// Print Label of a label of one line, the set-up dialog answered, one copy printed where the
// Print dialog lets it, and what that dialog says about the printer, if anything.
int PrintOneCopy(MainWindow& form, QString& printDialogSays) {
    form.Line(0).SetText(QStringLiteral("one copy"));
    DialogAnswers answers;
    answers.SetUpForLabels({}, IfItNeverOpens::Ignore);
    answers.WhenOpen<LabelPrintDialog>([&printDialogSays](LabelPrintDialog& dialog) {
        if (auto* why = dialog.findChild<QLabel*>(QStringLiteral("noPrinter"))) {
            printDialogSays = why->text();
        }
        QPushButton* print = DialogAnswers::Find<QPushButton>(dialog, "print");
        if (print->isEnabled()) {
            QTest::mouseClick(print, Qt::LeftButton);
        } else {
            dialog.reject();
        }
    });
    return PrintLabel(form);
}

// Starts `server` with `behaviour` and points libcups at it; false when it cannot listen.
bool StartAndUse(Fake& server, const Fake::Behaviour& behaviour) {
    if (!server.Start(behaviour)) {
        return false;
    }
    cupsSetServer(server.Address().toUtf8().constData());
    return true;
}

// The program's own services, and its main window on them, against the fake scheduler; the
// messages told are recorded.
struct OnFakeScheduler {
    explicit OnFakeScheduler(const Fake::Behaviour& behaviour)
        : started(StartAndUse(server, behaviour)) {}

    Fake server;
    bool started;
    RealServices desktop;
    CupsPrintServices print;
    RecordedMessages messages;
    MainWindowFixture window{WithCupsLinkedIn(desktop, print),
                             [this](TestServices& with) { with.With(messages); }};
};

}  // namespace

// Print Label, on the program's own services and its real dialogs, against a scheduler that
// refuses, cannot be read or drops the connection: the window answers within a few seconds,
// the count told is what the scheduler took, and each refusal is told in its own words.
class PrintRefusalsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        IsolateFromMachinePrinters(home_.path());
    }

    void eachRefusalIsToldInItsOwnWords_data() {
        QTest::addColumn<Fake::Behaviour>("behaviour");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("told");  // in the Print dialog, or in the message after it
        using Target = Fake::Target;
        using Delivery = Fake::Delivery;
        QTest::newRow("busy to every request")
            << Hostile(Target::Every, Delivery::Busy) << 0 << QStringLiteral("is busy");
        // Without the printer's papers there is nothing to set up: the user is told why, and
        // the print goes on the printer's own default paper.
        QTest::newRow("busy to the printer's description")
            << Hostile(Target::DestinationInfo, Delivery::Busy) << 2
            << QStringLiteral("is busy. Try again in a moment.");
        QTest::newRow("busy to the job") << Hostile(Target::PrintJob, Delivery::Busy) << 0
                                         << QStringLiteral("is busy. Try again in a moment.");
        QTest::newRow("HTTP 403 to the job")
            << Hostile(Target::PrintJob, Delivery::HttpStatus, HTTP_STATUS_FORBIDDEN) << 0
            << QStringLiteral("does not allow you to print");
        QTest::newRow("HTTP 426 to the job, and no encryption to be had")
            << Hostile(Target::PrintJob, Delivery::HttpStatus, HTTP_STATUS_UPGRADE_REQUIRED) << 0
            << QStringLiteral("encrypted connection");
        QTest::newRow("HTTP 500 to the job")
            << Hostile(Target::PrintJob, Delivery::HttpStatus, HTTP_STATUS_SERVER_ERROR) << 0
            << QStringLiteral("refused the label: Internal Server Error");
        QTest::newRow("too many jobs") << Hostile(Target::PrintJob, Delivery::TooManyJobs) << 0
                                       << QStringLiteral("as many jobs as it takes");
        QTest::newRow("an answer that is not IPP") << Hostile(Target::PrintJob, Delivery::Garbage)
                                                   << 0 << QStringLiteral("cannot be read");
        QTest::newRow("a status code no answer carries")
            << Hostile(Target::PrintJob, Delivery::OffStatus) << 0
            << QStringLiteral("cannot be read");
        // The job looked for and not found, the copy goes once more, and is dropped again.
        QTest::newRow("the connection dropped at every job")
            << Hostile(Target::PrintJob, Delivery::Drop) << 0
            << QStringLiteral("closed the connection without answering");
        Fake::Behaviour once = Hostile(Target::PrintJob, Delivery::Drop);
        once.hostileAnswers = 1;
        QTest::newRow("the connection dropped once") << once << 2 << QString();
    }

    void eachRefusalIsToldInItsOwnWords() {
        QFETCH(Fake::Behaviour, behaviour);
        QFETCH(int, printed);
        QFETCH(QString, told);
        OnFakeScheduler on(behaviour);
        QVERIFY(on.started);
        Fake& server = on.server;
        const RecordedMessages& messages = on.messages;
        MainWindow& form = *on.window.form;
        form.Line(0).SetText(QStringLiteral("refused"));
        DialogAnswers answers;
        answers.SetUpForLabels({}, IfItNeverOpens::Ignore);
        QString printDialogSays;
        answers.WhenOpen<LabelPrintDialog>([&printDialogSays](LabelPrintDialog& dialog) {
            if (auto* why = dialog.findChild<QLabel*>(QStringLiteral("noPrinter"))) {
                printDialogSays = why->text();
            }
            DialogAnswers::Find<QSpinBox>(dialog, "copies")->setValue(2);
            QPushButton* print = DialogAnswers::Find<QPushButton>(dialog, "print");
            if (print->isEnabled()) {
                QTest::mouseClick(print, Qt::LeftButton);
            } else {
                dialog.reject();
            }
        });
        QElapsedTimer clock;
        clock.start();
        const int reported = PrintLabel(form);
        const qint64 took = clock.elapsed();
        server.Stop();

        // What this catches is a wait of libcups's own (half a minute of retries on busy),
        // well past the few seconds allowed.
        QVERIFY2(took < 10000, qPrintable(QStringLiteral("answered after %1 ms").arg(took)));
        QCOMPARE(reported, printed);
        QCOMPARE(server.JobsTaken(), printed);
        const QString said = printDialogSays.isEmpty() && !messages.told.isEmpty()
                                 ? messages.told.constFirst().text
                                 : printDialogSays;
        if (told.isEmpty()) {
            QVERIFY2(messages.told.isEmpty(), qPrintable(said));
        } else {
            QVERIFY2(said.contains(told), qPrintable(said));
            QVERIFY2(!said.contains(QStringLiteral("did not answer")) ||
                         told.contains(QStringLiteral("did not answer")),
                     qPrintable(said));
        }
    }

    // The whole document went, and its answer broke off: cut short, dripped past the deadline,
    // or bytes that are not HTTP. The scheduler has the job: asked, it says so and the copy
    // counts; when the question stalls too, the copy may have printed and is told so, never as
    // not printed. Either way it is not sent again.
    void aCopyWhoseAnswerBrokeOffIsLookedUp_data() {
        QTest::addColumn<Fake::Behaviour>("behaviour");
        QTest::addColumn<int>("printed");
        QTest::addColumn<QString>("told");
        using Delivery = Fake::Delivery;
        QTest::newRow("half the answer, the job listed")
            << BrokenAnswer(Delivery::StallAfter, true) << 1 << QString();
        QTest::newRow("a byte every 0.5 s, the job listed")
            << BrokenAnswer(Delivery::Trickle, true) << 1 << QString();
        QTest::newRow("not HTTP, the job listed")
            << BrokenAnswer(Delivery::NotHttp, true) << 1 << QString();
        QTest::newRow("half the answer, the question stalls too")
            << BrokenAnswer(Delivery::StallAfter, false) << 0
            << QStringLiteral("answered too slowly");
        QTest::newRow("a byte every 0.5 s, the question stalls too")
            << BrokenAnswer(Delivery::Trickle, false) << 0 << QStringLiteral("answered too slowly");
        QTest::newRow("not HTTP, the question stalls too")
            << BrokenAnswer(Delivery::NotHttp, false) << 0 << QStringLiteral("cannot be read");
    }

    void aCopyWhoseAnswerBrokeOffIsLookedUp() {
        QFETCH(Fake::Behaviour, behaviour);
        QFETCH(int, printed);
        QFETCH(QString, told);
        OnFakeScheduler on(behaviour);
        QVERIFY(on.started);
        QString printDialogSays;
        const int reported = PrintOneCopy(*on.window.form, printDialogSays);
        on.server.Stop();

        QVERIFY2(printDialogSays.isEmpty(), qPrintable(printDialogSays));
        QCOMPARE(reported, printed);
        QCOMPARE(on.server.JobsTaken(), 1);  // sent once: never again what it may hold
        if (told.isEmpty()) {
            QVERIFY2(on.messages.told.isEmpty(), qPrintable(on.messages.told.value(0).text));
            return;
        }
        QCOMPARE(on.messages.told.size(), 1);
        const QString said = on.messages.told.constFirst().text;
        QVERIFY2(said.contains(QStringLiteral("may have reached the printer")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("may have printed")), qPrintable(said));
        QVERIFY2(said.contains(told), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("did not reach")), qPrintable(said));
    }

    // Nothing listens where the scheduler should be: refused at once, and told so, as the
    // print begins and in Configure Printer, not as a wait that ran out.
    void aDeadPortIsToldAsNotRunning() {
        Fake::Behaviour fair;
        OnFakeScheduler on(fair);
        QVERIFY(on.started);
        on.server.Stop();  // its port now refuses connections
        on.window.ConnectCommands();
        MainWindow& form = *on.window.form;
        QString printDialogSays;
        QCOMPARE(PrintOneCopy(form, printDialogSays), 0);
        QVERIFY2(printDialogSays.contains(QStringLiteral("refused the connection: it is not "
                                                         "running")),
                 qPrintable(printDialogSays));
        on.messages.told.clear();
        form.Elements().mnuConfig.trigger();
        QCOMPARE(on.messages.told.size(), 1);
        const QString said = on.messages.told.constFirst().text;
        QVERIFY2(said.contains(QStringLiteral("refused the connection")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("did not answer")), qPrintable(said));
    }

    // Option > Configure Printer, and Exit's reset, against a scheduler that refuses to name
    // the default printer or to describe it: no set-up dialog, the window answers within a few
    // seconds, and the message tells what the scheduler did in the words Print Label uses, with
    // advice only where something can be tried again.
    void configurePrinterTellsEachRefusalInItsOwnWords_data() {
        QTest::addColumn<Fake::Behaviour>("behaviour");
        QTest::addColumn<bool>("atExit");
        QTest::addColumn<QString>("told");
        using Target = Fake::Target;
        using Delivery = Fake::Delivery;
        QTest::newRow("busy naming the default printer")
            << Hostile(Target::DefaultPrinter, Delivery::Busy) << false
            << QStringLiteral("is busy. Try again in a moment.");
        QTest::newRow("busy describing the printer")
            << Hostile(Target::DestinationInfo, Delivery::Busy) << false
            << QStringLiteral("is busy. Try again in a moment.");
        QTest::newRow("busy describing the printer, at Exit")
            << Hostile(Target::DestinationInfo, Delivery::Busy) << true
            << QStringLiteral("is busy.");
        QTest::newRow("HTTP 401 to the description")
            << Hostile(Target::DestinationInfo, Delivery::HttpStatus, HTTP_STATUS_UNAUTHORIZED)
            << false << QStringLiteral("did not accept the user name and password");
        QTest::newRow("HTTP 403 naming the default printer")
            << Hostile(Target::DefaultPrinter, Delivery::HttpStatus, HTTP_STATUS_FORBIDDEN) << false
            << QStringLiteral("does not allow you to print on this printer (Forbidden)");
        QTest::newRow("HTTP 500 to the description")
            << Hostile(Target::DestinationInfo, Delivery::HttpStatus, HTTP_STATUS_SERVER_ERROR)
            << false << QStringLiteral("would not tell about the printer: Internal Server Error.");
        QTest::newRow("a description that is not IPP")
            << Hostile(Target::DestinationInfo, Delivery::Garbage) << false
            << QStringLiteral("cannot be read");
        QTest::newRow("a status code no answer carries, at Exit")
            << Hostile(Target::DefaultPrinter, Delivery::OffStatus) << true
            << QStringLiteral("cannot be read");
        QTest::newRow("the connection dropped at the description")
            << Hostile(Target::DestinationInfo, Delivery::Drop) << false
            << QStringLiteral("closed the connection without answering");
        QTest::newRow("bytes that are not HTTP naming the default printer")
            << Hostile(Target::DefaultPrinter, Delivery::NotHttp) << false
            << QStringLiteral("cannot be read");
        QTest::newRow("half of the description, then nothing")
            << Hostile(Target::DestinationInfo, Delivery::StallAfter, 403, -1) << false
            << QStringLiteral("answered too slowly");
    }

    void configurePrinterTellsEachRefusalInItsOwnWords() {
        QFETCH(Fake::Behaviour, behaviour);
        QFETCH(bool, atExit);
        QFETCH(QString, told);
        OnFakeScheduler on(behaviour);
        QVERIFY(on.started);
        on.window.ConnectCommands();
        MainWindow& form = *on.window.form;
        const RecordedMessages& messages = on.messages;
        bool dialogOpened = false;
        WhenModalOpens<PrinterSetupDialog>(
            {},
            [&dialogOpened](PrinterSetupDialog& dialog) {
                dialogOpened = true;
                dialog.reject();
            },
            ModalWait{.owner = &form, .ifItNeverOpens = IfItNeverOpens::Ignore});
        QElapsedTimer clock;
        clock.start();
        bool ended = false;
        if (atExit) {
            form.SetPrinterSetForLabels();
            Exit(form, [&ended] { ended = true; });
        } else {
            form.Elements().mnuConfig.trigger();
        }
        const qint64 took = clock.elapsed();
        on.server.Stop();

        QVERIFY2(took < 10000, qPrintable(QStringLiteral("answered after %1 ms").arg(took)));
        QVERIFY(!dialogOpened);
        QCOMPARE(ended, atExit);
        QCOMPARE(messages.told.size(), 1);
        const QString& said = messages.told.constFirst().text;
        QVERIFY2(said.contains(atExit ? QStringLiteral("the printer cannot be reset now.")
                                      : QStringLiteral("the printer cannot be set up now."),
                               Qt::CaseInsensitive),
                 qPrintable(said));
        QVERIFY2(said.contains(told), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("did not answer")) ||
                     told.contains(QStringLiteral("did not answer")),
                 qPrintable(said));
        // The program ends once the message is read: there is nothing to try again.
        if (atExit) {
            QVERIFY2(!said.contains(QStringLiteral("ry again")), qPrintable(said));
        }
    }

private:
    QTemporaryDir home_;
};

QTEST_MAIN(PrintRefusalsTest)
#include "test_PrintRefusals.moc"
