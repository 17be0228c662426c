#include <cups/cups.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "app/RealServices.h"
#include "mainwindow/MainWindow.h"
#include "platform/print/CupsPrintServices.h"
#include "printing/PrintLabel.h"
#include "support/DialogAnswers.h"
#include "support/FakeIppServer.h"
#include "support/MainWindowFixture.h"
#include "support/MessagesDouble.h"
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
        // Without the printer's papers, the print goes on the printer's own default paper.
        QTest::newRow("busy to the printer's description")
            << Hostile(Target::DestinationInfo, Delivery::Busy) << 2 << QString();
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
        Fake server;
        QVERIFY(server.Start(behaviour));
        cupsSetServer(server.Address().toUtf8().constData());
        RealServices desktop;
        CupsPrintServices print;
        const Services services = WithCupsLinkedIn(desktop, print);
        RecordedMessages messages;
        MainWindowFixture window(services,
                                 [&messages](TestServices& with) { with.With(messages); });
        MainWindow& form = *window.form;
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

private:
    QTemporaryDir home_;
};

QTEST_MAIN(PrintRefusalsTest)
#include "test_PrintRefusals.moc"
