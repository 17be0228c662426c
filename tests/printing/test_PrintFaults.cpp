#include <cups/cups.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "mainwindow/MainWindow.h"
#include "platform/form/FormCanvas.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/PrintLabel.h"
#include "support/PrintingDoubles.h"
#include "support/SchedulerFixture.h"
#include "support/WindowChecks.h"

using namespace tabrino;
using tabrino::test::AllLinesShown;
using tabrino::test::Hourglass;
using namespace tabrino::test;

namespace {

// What a line holds and how it looks: everything Print Label must leave as it found it.
struct LineLook {
    QString text;
    QString face;
    float size;
    bool bold, italic, underline;
    QColor colour;
    bool operator==(const LineLook&) const = default;
};

QList<LineLook> LookOf(MainWindow& form) {
    QList<LineLook> looks;
    for (int i = 0; i < kLineCount; ++i) {
        LabelLine& line = form.Line(i);
        looks.append({line.Text(), line.FontName(), line.FontSize(), line.Bold(), line.Italic(),
                      line.Underline(), line.TextColour()});
    }
    return looks;
}

QString Describe(const QList<LineLook>& looks) {
    QStringList lines;
    for (const LineLook& l : looks) {
        lines << QStringLiteral("[%1] %2 %3 b%4 i%5 u%6 %7")
                     .arg(l.text.left(40), l.face)
                     .arg(l.size)
                     .arg(l.bold)
                     .arg(l.italic)
                     .arg(l.underline)
                     .arg(l.colour.name());
    }
    return lines.join(QLatin1Char('\n'));
}

// Eight lines, each in a font of its own, so that a line that lost or swapped its font shows.
void DressLabel(MainWindow& form) {
    const QStringList faces{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
                            QStringLiteral("DejaVu Sans Mono"), QStringLiteral("MS Sans Serif")};
    const QList<QColor> colours{Qt::black, Qt::red, Qt::blue, QColor(0, 128, 0)};
    for (int i = 0; i < kLineCount; ++i) {
        LabelLine& line = form.Line(i);
        line.SetText(QStringLiteral("Line %1 of the label").arg(i + 1));
        line.SetFontName(faces.at(i % faces.size()));
        line.SetFontSize(8.25f + static_cast<float>(i));
        line.SetBold(i % 2 == 0);
        line.SetItalic(i % 3 == 0);
        line.SetUnderline(i % 4 == 1);
        line.SetTextColour(colours.at(i % colours.size()));
    }
}

QStringList NonEmptyLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && trimmed != QStringLiteral("\f")) {
            lines << trimmed;
        }
    }
    return lines;
}

// The window after a Print Label that met a fault: still answering, the lines shown again with
// what they held, the pointer normal, no dialog left open, and still taking keystrokes.
void CheckWindowGoesOn(MainWindow& form, const QList<LineLook>& before) {
    bool ticked = false;
    QTimer::singleShot(0, &form, [&ticked] { ticked = true; });
    QTRY_VERIFY(ticked);
    QVERIFY(form.isVisible());
    QVERIFY(form.isEnabled());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(AllLinesShown(form));
    QVERIFY(!form.Elements().messagePanel.IsVisible());
    QVERIFY(!Hourglass(form));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    const QList<LineLook> after = LookOf(form);
    if (after != before) {
        QFAIL(qPrintable(QStringLiteral("the label changed; before:\n%1\nafter:\n%2")
                             .arg(Describe(before), Describe(after))));
    }
    QLineEdit& last = form.Line(kLineCount - 1).Field();
    last.setFocus();
    QTest::keyClick(&last, Qt::Key_End);
    QTest::keyClicks(&last, QStringLiteral("!"));
    QCOMPARE(form.Line(kLineCount - 1).Text(), before.constLast().text + QLatin1Char('!'));
}

// The program's own printer with a look at every copy as it goes: `beforeCopy` runs before each
// copy is sent (copies count from 1), and `accepted` counts the copies it reported accepted.
class WatchedPrinter : public LabelPrinter {
public:
    explicit WatchedPrinter(LabelPrinter& real) : real_(real) {}

    std::function<void(int copy)> beforeCopy;
    int accepted = 0;
    int currentCopy = 0;

    std::unique_ptr<LabelJobs> Open() override;

private:
    LabelPrinter& real_;
};

class WatchedJobs : public LabelJobs {
public:
    WatchedJobs(std::unique_ptr<LabelJobs> real, WatchedPrinter& watch)
        : real_(std::move(real)), watch_(watch) {}

    const PrintTarget& Target() const override { return real_->Target(); }
    void TakePaperSetUp() override { real_->TakePaperSetUp(); }
    bool Render(const LabelPage& page) override { return real_->Render(page); }
    CopySent SendCopy(int copy, int copies) override {
        watch_.currentCopy = copy;
        if (watch_.beforeCopy) {
            watch_.beforeCopy(copy);
        }
        const CopySent sent = real_->SendCopy(copy, copies);
        watch_.accepted += sent == CopySent::Printed ? 1 : 0;
        return sent;
    }
    QString Failure() const override { return real_->Failure(); }

private:
    std::unique_ptr<LabelJobs> real_;
    WatchedPrinter& watch_;
};

std::unique_ptr<LabelJobs> WatchedPrinter::Open() {
    return std::make_unique<WatchedJobs>(real_.Open(), *this);
}

// A listener on loopback that takes connections and never answers a byte.
class SilentListener {
public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 64) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentListener() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    QByteArray Address() const { return QByteArray("127.0.0.1:") + QByteArray::number(port_); }
    bool Listening() const { return port_ != 0; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// Where the scheduler stops answering in a Print Label (or the Exit after one).
enum class Frozen {
    BeforeCtrlP,
    WhileSetUpDialogIsOpen,
    WhilePrintDialogIsOpen,
    BetweenCopies,
    DuringExitReset,
    SilentListenerInstead,
};

enum class Fault {
    SchedulerStoppedBeforePrintDialog,
    QueueDisabled,
    SchedulerStoppedAfterThirdJob,
    SchedulerStoppedInFourthJob,
    SchedulerFrozenAfterThirdJob,
};

}  // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Frozen)

// Print Label meeting faults of the print scheduler and outsized inputs, on the program's own
// services and a private scheduler. The queue deleted after the set-up, a queue refusing jobs
// and a scheduler stopped while the Print dialog is up are in test_PrintThroughCups.
class PrintFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { suite_.Start(); }

    void init() { suite_.Init(); }

    void cleanup() {
        suite_.Cleanup();
        printers_.reset();
        cupsPrinter_.reset();
        afterWrite_ = {};
    }

    void aSchedulerFaultCountsOnlyWhatTheSchedulerAccepted_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("printed");
        QTest::newRow("stopped between the set-up dialog and the Print dialog")
            << Fault::SchedulerStoppedBeforePrintDialog << 2 << 0;
        // A disabled queue still takes jobs and holds them: each held job counts as printed.
        QTest::newRow("queue disabled") << Fault::QueueDisabled << 3 << 3;
        QTest::newRow("stopped after the third of 20 copies")
            << Fault::SchedulerStoppedAfterThirdJob << 20 << 3;
        QTest::newRow("stopped in the middle of the fourth of 20 copies")
            << Fault::SchedulerStoppedInFourthJob << 20 << 3;
        // Still taking connections but answering nothing: given up after a few seconds.
        QTest::newRow("no longer answering after the third of 20 copies")
            << Fault::SchedulerFrozenAfterThirdJob << 20 << 3;
    }

    void aSchedulerFaultCountsOnlyWhatTheSchedulerAccepted() {
        QFETCH(Fault, fault);
        QFETCH(int, copies);
        QFETCH(int, printed);
        OpenWindow();
        MainWindow& form = *suite_.window->form;
        DressLabel(form);
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        const int jobsBefore = KnownJobs();

        switch (fault) {
            case Fault::SchedulerStoppedBeforePrintDialog:
                suite_.answers->SetUpForLabels([this] { QVERIFY(suite_.cups.Stop()); });
                break;
            case Fault::QueueDisabled:
                QVERIFY(
                    !suite_.cups.RunTool(QStringLiteral("cupsdisable"), {CupsScheduler::Queue()})
                         .isNull());
                suite_.answers->SetUpForLabels();
                break;
            case Fault::SchedulerStoppedAfterThirdJob:
                suite_.answers->SetUpForLabels();
                printers_->beforeCopy = [this](int copy) {
                    if (copy == 4) {
                        suite_.cups.Stop();
                    }
                };
                break;
            case Fault::SchedulerFrozenAfterThirdJob:
                suite_.answers->SetUpForLabels();
                printers_->beforeCopy = [this](int copy) {
                    if (copy == 4) {
                        suite_.cups.Freeze();
                    }
                };
                break;
            case Fault::SchedulerStoppedInFourthJob:
                suite_.answers->SetUpForLabels();
                // Once the first piece of the fourth copy's document has gone.
                afterWrite_ = [this] {
                    if (printers_->currentCopy == 4 && suite_.cups.Running()) {
                        suite_.cups.Stop();
                    }
                };
                break;
        }
        int printDialogs = 0;
        suite_.answers->AnswerPrintDialog(copies, true, [&printDialogs] { ++printDialogs; });

        const int reported = PrintLabel(form);

        if (fault == Fault::SchedulerFrozenAfterThirdJob) {
            suite_.cups.Thaw();
        }
        QCOMPARE(printDialogs, 1);
        CheckWindowGoesOn(form, before);
        if (!suite_.cups.Running()) {
            QVERIFY(suite_.cups.Restart());
        }
        const int files = static_cast<int>(suite_.cups.JobFiles().size() - filesBefore);
        const int known = KnownJobs() - jobsBefore;
        QVERIFY2(reported <= files && reported <= known,
                 qPrintable(QStringLiteral("reported %1 printed, the scheduler has %2 job files "
                                           "and knows %3 new jobs")
                                .arg(reported)
                                .arg(files)
                                .arg(known)));
        QCOMPARE(reported, printed);
        QCOMPARE(printers_->accepted, printed);
        if (fault == Fault::QueueDisabled) {
            QCOMPARE(HeldJobs(), printed);
        }
        QVERIFY(form.PrinterSetForLabels());
        // A print that fell short says so. The printer was found as the print began, so a
        // scheduler gone after the set-up shows first when the copies go.
        if (printed == copies) {
            QVERIFY(suite_.messages.told.isEmpty());
        } else {
            QCOMPARE(suite_.messages.told.size(), 1);
            const QString shortfall =
                printed == 0 ? QStringLiteral("None of the %1 copies").arg(copies)
                             : QStringLiteral("%1 of the %2 copies").arg(printed).arg(copies);
            QVERIFY2(suite_.messages.told.at(0).text.contains(shortfall),
                     qPrintable(suite_.messages.told.at(0).text));
            QVERIFY(suite_.messages.told.at(0).text.contains(CupsScheduler::Queue()));
        }
    }

    // The scheduler frozen after the 20th of 100 copies has been taken: the 21st goes whole
    // into a scheduler that cannot answer, and may print once it thaws. The count told is never
    // higher than what printed, nor lower: the copy that may have printed is named.
    void aFrozenSchedulerIsToldWhatItMayHavePrinted() {
        OpenWindow();
        MainWindow& form = *suite_.window->form;
        DressLabel(form);
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        const int lastJob = LastJobNumber();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(100, true);
        printers_->beforeCopy = [this](int copy) {
            if (copy == 21) {
                suite_.cups.Freeze();
            }
        };
        const int reported = PrintLabel(form);
        suite_.cups.Thaw();
        QCOMPARE(reported, 20);
        QCOMPARE(suite_.messages.told.size(), 1);
        const QString told = suite_.messages.told.at(0).text;
        QVERIFY2(told.contains(QStringLiteral("20 of the 100 copies")), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("copy 21 may have printed")), qPrintable(told));
        // Once thawed, the scheduler has the 20 told and perhaps the 21st, no more.
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + 20));
        QTRY_VERIFY2_WITH_TIMEOUT(JobsWithoutDocument(lastJob).isEmpty(),
                                  qPrintable(JobsWithoutDocument(lastJob).join(QLatin1Char(';'))),
                                  30000);
        const qsizetype documents = suite_.cups.JobFiles().size() - filesBefore;
        QVERIFY2(documents == 20 || documents == 21, qPrintable(QString::number(documents)));
    }

    // The scheduler frozen (SIGSTOP) just as the whole document of copy N has gone, for longer
    // than the deadline and the look-up after it: copy N is told as one that may have printed,
    // never as not printed, and is not sent again. Thawed, the scheduler holds the copies told
    // and at most that one more, each once.
    void aSchedulerFrozenAsACopyIsFiledIsToldItMayHavePrinted_data() {
        QTest::addColumn<int>("frozenAt");
        QTest::addColumn<int>("copies");
        QTest::newRow("the first of 3 copies") << 1 << 3;
        QTest::newRow("the third of 5 copies") << 3 << 5;
    }

    void aSchedulerFrozenAsACopyIsFiledIsToldItMayHavePrinted() {
        QFETCH(int, frozenAt);
        QFETCH(int, copies);
        OpenWindow();
        MainWindow& form = *suite_.window->form;
        form.Line(0).SetText(QStringLiteral("filed as it froze"));
        const int lastJob = LastJobNumber();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(copies, true);
        afterWrite_ = [this, frozenAt] {
            if (printers_->currentCopy == frozenAt) {
                suite_.cups.Freeze();
            }
        };
        const int reported = PrintLabel(form);
        suite_.cups.Thaw();

        QCOMPARE(reported, frozenAt - 1);
        QCOMPARE(suite_.messages.told.size(), 1);
        const QString told = suite_.messages.told.at(0).text;
        QVERIFY2(told.contains(QStringLiteral("copy %1 may have printed").arg(frozenAt)),
                 qPrintable(told));
        // Thawed, the scheduler files what it was sent: no job without its document, none
        // twice, and none beyond the copy that may have printed.
        QTRY_VERIFY2_WITH_TIMEOUT(JobsWithoutDocument(lastJob).isEmpty(),
                                  qPrintable(JobsWithoutDocument(lastJob).join(QLatin1Char(';'))),
                                  30000);
        QStringList titles;
        for (const auto& job : suite_.cups.Jobs()) {
            if (job.value(QStringLiteral("job-id")).toInt() > lastJob) {
                titles << job.value(QStringLiteral("job-name"));
            }
        }
        QVERIFY2(titles.size() == reported || titles.size() == reported + 1,
                 qPrintable(titles.join(QLatin1Char(';'))));
        QCOMPARE(titles.removeDuplicates(), qsizetype(0));
        if (titles.size() > reported) {
            QCOMPARE(titles.constLast(), LabelJobTitle(frozenAt, copies));
        }
    }

    // The scheduler stops answering at each step of a Print Label, or of the Exit after one, or
    // the program meets a listener that takes connections and never answers: the program
    // answers the user within 10 s of the step, through the real dialogs, the lines stay as they
    // were, no copy counts that the scheduler did not take, and once the scheduler runs again
    // the next Print Label prints.
    void theProgramAnswersWithinTenSecondsOfASilentScheduler_data() {
        QTest::addColumn<Frozen>("frozen");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<int>("printed");
        QTest::newRow("frozen before Ctrl+P") << Frozen::BeforeCtrlP << QStringLiteral("1") << 0;
        QTest::newRow("frozen while the set-up dialog is open")
            << Frozen::WhileSetUpDialogIsOpen << QStringLiteral("1") << 0;
        QTest::newRow("frozen while the Print dialog is open")
            << Frozen::WhilePrintDialogIsOpen << QStringLiteral("3") << 0;
        QTest::newRow("frozen between copies 3 and 4 of 20")
            << Frozen::BetweenCopies << QStringLiteral("20") << 3;
        QTest::newRow("frozen during the Exit reset")
            << Frozen::DuringExitReset << QStringLiteral("1") << 1;
        QTest::newRow("a listener that never answers")
            << Frozen::SilentListenerInstead << QStringLiteral("1") << 0;
    }

    void theProgramAnswersWithinTenSecondsOfASilentScheduler() {
        QFETCH(Frozen, frozen);
        QFETCH(QString, copies);
        QFETCH(int, printed);
        OpenWindow();
        suite_.window->ConnectCommands();
        MainWindow& form = *suite_.window->form;
        DressLabel(form);
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        const int jobsBefore = KnownJobs();
        const int lastJob = LastJobNumber();
        QLineEdit& line = form.Line(2).Field();
        line.setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(line.hasFocus());

        QElapsedTimer sinceStep;
        qint64 answeredAfter = -1;
        const auto step = [&] {
            sinceStep.start();
            answeredAfter = -1;
        };
        const auto answered = [&] {
            if (sinceStep.isValid() && answeredAfter < 0) {
                answeredAfter = sinceStep.elapsed();
            }
        };
        suite_.messages.onTell = answered;
        std::optional<SilentListener> silent;
        int setUpDialogs = 0;
        int printDialogs = 0;
        QString printDialogSays;
        const auto answerSetUp = [&] {
            suite_.answers->WhenOpen<PrinterSetupDialog>([&](PrinterSetupDialog& dialog) {
                answered();
                ++setUpDialogs;
                if (frozen == Frozen::WhileSetUpDialogIsOpen) {
                    suite_.cups.Freeze();
                    step();
                }
                QTest::keyClick(FocusIn(dialog), Qt::Key_Return);
            });
        };
        const auto answerPrint = [&](const QString& keys) {
            suite_.answers->WhenOpen<LabelPrintDialog>([&, keys](LabelPrintDialog& dialog) {
                answered();
                ++printDialogs;
                if (auto* why = dialog.findChild<QLabel*>(QStringLiteral("noPrinter"))) {
                    printDialogSays = why->text();
                }
                if (frozen == Frozen::WhilePrintDialogIsOpen) {
                    suite_.cups.Freeze();
                    step();
                }
                TypeAndEnter(dialog, keys);
            });
        };
        if (frozen == Frozen::BetweenCopies) {
            printers_->beforeCopy = [&](int copy) {
                if (copy == 4) {
                    suite_.cups.Freeze();
                    step();
                }
            };
        }

        if (frozen == Frozen::DuringExitReset) {
            // A print first, so that Exit resets the printer.
            answerSetUp();
            answerPrint(copies);
            QTest::keyClick(&line, Qt::Key_P, Qt::ControlModifier);
            QCOMPARE(printers_->accepted, 1);
            QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + 1));
            suite_.answers = std::make_unique<DialogAnswers>();
            answerSetUp();
            QApplication::setActiveWindow(&form);
            line.setFocus(Qt::MouseFocusReason);
            QTRY_VERIFY(line.hasFocus());
            suite_.cups.Freeze();
            step();
            QTest::keyClick(&line, Qt::Key_E, Qt::ControlModifier);
            answered();
            QCOMPARE(form.Elements().messagePanel.Caption(),
                     QStringLiteral("\r\rRESET THE PRINTER TO THE NORMAL CONFIGURATION"));
            QVERIFY(form.Elements().messagePanel.IsVisible());
        } else {
            answerSetUp();
            answerPrint(copies);
            if (frozen == Frozen::BeforeCtrlP) {
                suite_.cups.Freeze();
                step();
            } else if (frozen == Frozen::SilentListenerInstead) {
                silent.emplace();
                QVERIFY(silent->Listening());
                cupsSetServer(silent->Address().constData());
                step();
            }
            QTest::keyClick(&line, Qt::Key_P, Qt::ControlModifier);
            answered();
        }
        suite_.cups.Thaw();
        if (silent) {
            cupsSetServer(suite_.cups.ServerAddress().toUtf8().constData());
        }

        QVERIFY2(answeredAfter >= 0 && answeredAfter <= 10000,
                 qPrintable(QStringLiteral("answered %1 ms after the step").arg(answeredAfter)));
        QCOMPARE(printers_->accepted, printed);
        QTRY_VERIFY_WITH_TIMEOUT(suite_.cups.JobFiles().size() >= filesBefore + printed, 30000);
        QVERIFY(printed <= KnownJobs() - jobsBefore);
        // Thawed, the scheduler holds no job without its document: a job and its document go in
        // one request, which it takes whole or not at all.
        QTRY_VERIFY2_WITH_TIMEOUT(JobsWithoutDocument(lastJob).isEmpty(),
                                  qPrintable(JobsWithoutDocument(lastJob).join(QLatin1Char(';'))),
                                  30000);
        suite_.cups.RunTool(QStringLiteral("cancel"),
                            {QStringLiteral("-a"), CupsScheduler::Queue()});
        QVERIFY(printed <= static_cast<int>(suite_.cups.JobFiles().size() - filesBefore));
        if (frozen == Frozen::DuringExitReset) {
            QCOMPARE(setUpDialogs, 1);  // the one of the print; the reset found no printer
            form.ShowLines(Visibility::Shown);
        } else {
            QCOMPARE(printDialogs, 1);
            CheckWindowGoesOn(form, before);
            // Met with silence as the print began, when it looks for the printer, the Print
            // dialog says so; met with it later, the message after the Print dialog does.
            const bool fromTheStart =
                frozen == Frozen::BeforeCtrlP || frozen == Frozen::SilentListenerInstead;
            if (fromTheStart) {
                QVERIFY2(printDialogSays.contains(QStringLiteral("did not answer")),
                         qPrintable(printDialogSays));
            } else if (printed < copies.toInt()) {
                QCOMPARE(suite_.messages.told.size(), 1);
                QVERIFY2(suite_.messages.told.at(0).text.contains(QStringLiteral("did not answer")),
                         qPrintable(suite_.messages.told.at(0).text));
            }
        }
        QCOMPARE(LookOf(form).constFirst().text, before.constFirst().text);

        // Thawed, the next Print Label prints.
        suite_.messages.told.clear();
        suite_.answers = std::make_unique<DialogAnswers>();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true);
        const qsizetype filesNow = suite_.cups.JobFiles().size();
        printers_->beforeCopy = {};
        QCOMPARE(PrintLabel(form), 1);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesNow) + 1));
        QVERIFY(suite_.messages.told.isEmpty());
    }

    void aTenThousandCharacterLinePrintsOnOnePageUnwrapped() {
        OpenWindow();
        MainWindow& form = *suite_.window->form;
        QString text = QStringLiteral("Start of the long line");
        while (text.size() < 10000) {
            text += QStringLiteral(" word");
        }
        text.truncate(10000);
        form.Line(0).SetText(text);
        form.Line(1).SetText(QStringLiteral("Second"));
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true);
        QCOMPARE(PrintLabel(form), 1);
        CheckWindowGoesOn(form, before);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + 1));
        const QString job = suite_.cups.JobFiles().at(filesBefore);
        QCOMPARE(suite_.cups.PdfInfo(job).value(QStringLiteral("Pages")), QStringLiteral("1"));
        // Only the part on the page is read back, and "Second" stands on the very next line.
        const QStringList lines = NonEmptyLines(suite_.cups.PdfToText(job));
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("Start of the long line word word")),
                 qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QStringLiteral("Second"));
    }

    void everyLineAtSeventyTwoPointsGivesOnePagePerCopy() {
        OpenWindow();
        MainWindow& form = *suite_.window->form;
        for (int i = 0; i < kLineCount; ++i) {
            form.Line(i).SetText(QStringLiteral("Big%1").arg(i + 1));
            form.Line(i).SetFontSize(72);
        }
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(2, true);
        QCOMPARE(PrintLabel(form), 2);
        CheckWindowGoesOn(form, before);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + 2));
        const QStringList jobs = suite_.cups.JobFiles().mid(filesBefore);
        QCOMPARE(jobs.size(), 2);
        for (const QString& job : jobs) {
            QCOMPARE(suite_.cups.PdfInfo(job).value(QStringLiteral("Pages")), QStringLiteral("1"));
            // The lines below the three-inch page are lost at its edge, the first ones kept.
            const QStringList lines = NonEmptyLines(suite_.cups.PdfToText(job));
            QVERIFY2(!lines.isEmpty() && lines.size() < kLineCount,
                     qPrintable(lines.join(QLatin1Char('|'))));
            QCOMPARE(lines.at(0), QStringLiteral("Big1"));
            QVERIFY(!lines.contains(QStringLiteral("Big8")));
        }
    }

    // A device string far longer than the profile buffer, read through a profile that cuts it
    // at the buffer's size as the real one does.
    void aTenThousandCharacterDeviceStringIsCutQuietly_data() {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("setupDialogs");
        QTest::newRow("no comma within the buffer") << QString(10000, QLatin1Char('N')) << 0;
        QTest::newRow("its commas within the buffer, a long port")
            << QStringLiteral("Labels,EPSON9,") + QString(9986, QLatin1Char('P')) << 1;
        QTest::newRow("commas only") << QString(10000, QLatin1Char(',')) << 1;
        QTest::newRow("two-byte characters cut in the middle of one")
            << QStringLiteral("Etiquettes,EPSON9,") + QString(5000, QChar(0xE9)) << 1;
    }

    void aTenThousandCharacterDeviceStringIsCutQuietly() {
        QFETCH(QString, device);
        QFETCH(int, setupDialogs);
        Log log;
        ImportsDouble imports(log, kLabelPrinterDevice);
        imports.device = device;
        ScriptedPrintDialog dialog(log);
        RecordingPrinters printers(log);
        MainWindowFixture window(
            [&](TestServices& with) { with.With(imports).With(dialog).With(printers); });
        MainWindow& form = *window.form;
        DressLabel(form);
        const QList<LineLook> before = LookOf(form);

        ConfigurePrinter(&form, window.services);
        QCOMPARE(imports.SetupDialogs(), setupDialogs);
        QCOMPARE(PrintLabel(form), 1);
        QCOMPARE(imports.SetupDialogs(), 2 * setupDialogs);
        QCOMPARE(dialog.runs, 1);
        QCOMPARE(printers.PrintedJobs(), 1);
        for (const QString& entry : log.filter(QStringLiteral("setup dialog "))) {
            QVERIFY(entry.toUtf8().size() <= QByteArray("setup dialog ").size() + 126);
        }
        CheckWindowGoesOn(form, before);
    }

    // The real profile on the longest queue names CUPS allows: the device string "queue,queue,
    // uri" is read whole, so a 127-byte name is set up and printed like a short one.
    void aLongQueueNameIsReadThroughTheRealProfile_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("setupDialogs");
        QTest::newRow("60 bytes") << 60 << 1;
        QTest::newRow("127 bytes, the longest CUPS takes") << 127 << 1;
    }

    void aLongQueueNameIsReadThroughTheRealProfile() {
        QFETCH(int, length);
        QFETCH(int, setupDialogs);
        QString queue = QStringLiteral("Labels_");
        while (queue.size() < length) {
            queue += QLatin1Char('0' + queue.size() % 10);
        }
        QVERIFY2(suite_.cups.AddQueue(queue), qPrintable(suite_.cups.Error()));
        QVERIFY(suite_.cups.SetDefault(queue));
        OpenWindow();
        MainWindow& form = *suite_.window->form;
        DressLabel(form);
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = suite_.cups.JobFiles().size();
        int setups = 0;
        suite_.answers->SetUpForLabels([&setups] { ++setups; });
        int printDialogs = 0;
        suite_.answers->AnswerPrintDialog(1, true, [&printDialogs] { ++printDialogs; });

        const int reported = PrintLabel(form);

        QCOMPARE(printDialogs, 1);
        CheckWindowGoesOn(form, before);
        QCOMPARE(setups, setupDialogs);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(filesBefore) + reported));
        QCOMPARE(reported, static_cast<int>(suite_.cups.JobFiles().size() - filesBefore));
        if (setupDialogs == 1) {
            QCOMPARE(reported, 1);
        }
        QVERIFY(suite_.cups.DeleteQueue(queue));
    }

private:
    // The main window on the program's own services, its printer watched and its messages
    // written down.
    void OpenWindow() {
        cupsPrinter_ = std::make_unique<CupsLabelPrinter>(
            suite_.Setups(), suite_.Descriptions(), passwords_,
            [this](http_t* http, const char* data, std::size_t size) {
                const bool ok = WriteToScheduler(http, data, size);
                if (afterWrite_) {
                    afterWrite_();
                }
                return ok;
            });
        printers_ = std::make_unique<WatchedPrinter>(*cupsPrinter_);
        suite_.OpenWindow([this](TestServices& with) { with.With(*printers_); });
    }

    static QWidget* FocusIn(QWidget& dialog) {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr && dialog.isAncestorOf(focus) ? focus : &dialog;
    }

    // Types `keys` into what has the focus in the Print dialog, then Enter; a dialog that cannot
    // print (Print disabled) is then left with Escape, as a user would.
    static void TypeAndEnter(QDialog& dialog, const QString& keys) {
        // Once the dialog has come up with the focus in it, as a user sees it.
        (void)QTest::qWaitFor([&dialog] { return FocusIn(dialog) != &dialog; }, 5000);
        QTest::keyClicks(FocusIn(dialog), keys);
        QTest::keyClick(FocusIn(dialog), Qt::Key_Return);
        if (dialog.isVisible()) {
            QTest::keyClick(FocusIn(dialog), Qt::Key_Escape);
        }
    }

    // Every job the scheduler has taken on its queues, ended or not.
    // Asked until the scheduler answers: just thawed, with the program's own requests still
    // waiting, a busy one may turn lpstat away, which would count as no jobs at all. -1 when
    // it never answers.
    int KnownJobs() const {
        const QDeadlineTimer deadline(60000);
        QString listed;
        while ((listed = suite_.cups.RunTool(
                    QStringLiteral("lpstat"),
                    {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}))
                   .isNull() &&
               !deadline.hasExpired()) {
            QTest::qWait(200);
        }
        return listed.isNull() ? -1 : static_cast<int>(NonEmptyLines(listed).size());
    }

    // The highest job number the scheduler has given so far.
    int LastJobNumber() const {
        const auto jobs = suite_.cups.Jobs();
        return jobs.isEmpty() ? 0 : jobs.constLast().value(QStringLiteral("job-id")).toInt();
    }

    // The jobs numbered above `after` that have no document: number, title and state.
    QStringList JobsWithoutDocument(int after) const {
        QStringList titles;
        for (const auto& job : suite_.cups.Jobs()) {
            if (job.value(QStringLiteral("job-id")).toInt() > after &&
                job.value(QStringLiteral("number-of-documents")).toInt() < 1) {
                titles << job.value(QStringLiteral("job-id")) + QLatin1Char(' ') +
                              job.value(QStringLiteral("job-name")) + QLatin1Char(' ') +
                              job.value(QStringLiteral("job-state"));
            }
        }
        return titles;
    }

    // The jobs waiting on the queue.
    int HeldJobs() const {
        return static_cast<int>(
            NonEmptyLines(suite_.cups.RunTool(QStringLiteral("lpstat"),
                                              {QStringLiteral("-o"), CupsScheduler::Queue()}))
                .size());
    }

    SchedulerFixture suite_;
    ScriptedPasswords passwords_;
    std::unique_ptr<CupsLabelPrinter> cupsPrinter_;
    std::unique_ptr<WatchedPrinter> printers_;
    std::function<void()> afterWrite_;
};

QTEST_MAIN(PrintFaultsTest)
#include "test_PrintFaults.moc"
