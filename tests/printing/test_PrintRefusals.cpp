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

Fake::Behaviour Hostile(Fake::Target target, Fake::Delivery delivery, int httpStatus = 403) {
    Fake::Behaviour behaviour;
    behaviour.target = target;
    behaviour.delivery = delivery;
    behaviour.httpStatus = httpStatus;
    return behaviour;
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
            << Hostile(Target::PrintJob, Delivery::Drop) << 0 << QStringLiteral("did not answer");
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
            << QStringLiteral("did not answer");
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
