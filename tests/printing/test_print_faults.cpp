/*
 * Runs Print Label while a private print scheduler is stopped, frozen or has its queue disabled at
 * a chosen moment, and with outsized text, fonts, device strings and queue names. WatchedPrinters
 * times the faults: it wraps the real printers and hands out WatchedDevice wrappers, so a hook can
 * act before a given job or line. Tests on the real services open the window, record the lines,
 * prepare the dialog answers, call PrintLabel, then check the window and the scheduler's jobs. The
 * scheduler outlives the single test, so jobs are counted from a baseline. The device string test
 * runs on recording doubles instead.
 */
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>

#include "app/RealServices.h"
#include "mainwindow/Form1.h"
#include "platform/form/FormCanvas.h"
#include "platform/print/PrinterDevice.h"
#include "printerconfig/ConfigurePrinter.h"
#include "printing/PrintLabel.h"
#include "support/CupsScheduler.h"
#include "support/DialogAnswers.h"
#include "support/MainWindowFixture.h"
#include "support/PrintingDoubles.h"
#include "support/TestEnvironment.h"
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
    // Compares member by member, the size as an exact float, so even a tiny drift in a restored
    // font size counts as a change.
    bool operator==(const LineLook&) const = default;
};

QList<LineLook> LookOf(Form1& form) {
    QList<LineLook> looks;
    for (int i = 0; i < kLineCount; ++i) {
        LabelLine& line = form.Line(i);
        // The values are matched to LineLook by position, so this order has to follow the order of
        // its members.
        looks.append({line.Text(), line.FontName(), line.FontSize(), line.Bold(), line.Italic(),
                      line.Underline(), line.TextColour()});
    }
    return looks;
}

QString Describe(const QList<LineLook>& looks) {
    QStringList lines;
    for (const LineLook& l : looks) {
        // The text is cut to 40 characters so that a failure on the ten-thousand-character line
        // stays readable; two lines that differ further on look alike here.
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
void DressLabel(Form1& form) {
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

// Trims each line and drops the blank ones. A null or empty text gives an empty list, so the job
// counts below come out as 0 when a tool printed nothing.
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
void CheckWindowGoesOn(Form1& form, const QList<LineLook>& before) {
    // A zero timer fires only once the event loop turns again, and QTRY_VERIFY keeps processing
    // events while it waits. The flag therefore shows that the window still answers.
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

// The program's own printers with a look at every job as it goes: `beforeLine` runs before each
// line of a job is printed, `beforeOpen` before each job is opened (jobs count from 1).
class WatchedPrinters : public PrinterDevices {
public:
    // Keeps a reference and no ownership, so the real printers must outlive this object.
    explicit WatchedPrinters(PrinterDevices& real) : real_(real) {}

    std::function<void(int job)> beforeOpen;
    // Lines count from 0 and start again with each job. OpenDefault looks at this hook when a job
    // is opened, so it has to be set before then.
    std::function<void(int job, int line)> beforeLine;

    std::unique_ptr<PrinterDevice> OpenDefault() override;

private:
    PrinterDevices& real_;
    int jobs_ = 0;
};

// Passes each call on to the real device and returns its answer unchanged, so a refusal by the
// printer reaches Print Label as it would without the wrapper. It owns the real device, which ends
// with it.
class WatchedDevice : public PrinterDevice {
public:
    WatchedDevice(std::unique_ptr<PrinterDevice> real, std::function<void(int)> beforeLine)
        : real_(std::move(real)), beforeLine_(std::move(beforeLine)) {}

    bool SetFontName(const QString& face) override { return real_->SetFontName(face); }
    bool SetFontSize(float points) override { return real_->SetFontSize(points); }
    bool SetBold(bool on) override { return real_->SetBold(on); }
    bool SetItalic(bool on) override { return real_->SetItalic(on); }
    bool SetUnderline(bool on) override { return real_->SetUnderline(on); }
    bool SetTextColour(QColor colour) override { return real_->SetTextColour(colour); }
    bool PrintLine(const QString& text) override {
        // The hook may be empty, and calling an empty std::function would throw.
        if (beforeLine_) {
            beforeLine_(lines_);
        }
        // The count goes up after the hook and before the real call, so the first line is reported
        // as 0 and a line that fails to print is counted too.
        ++lines_;
        return real_->PrintLine(text);
    }
    bool EndPage() override { return real_->EndPage(); }
    bool EndDocument() override { return real_->EndDocument(); }

private:
    std::unique_ptr<PrinterDevice> real_;
    std::function<void(int)> beforeLine_;
    int lines_ = 0;
};

std::unique_ptr<PrinterDevice> WatchedPrinters::OpenDefault() {
    // Counted before the real open, so an attempt that fails still uses up a number: if job 4
    // cannot be opened, the next attempt is job 5.
    const int job = ++jobs_;
    if (beforeOpen) {
        beforeOpen(job);
    }
    std::unique_ptr<PrinterDevice> device = real_.OpenDefault();
    // A failed open is handed on as null rather than wrapped, so the caller can tell it from a
    // working device.
    if (device == nullptr) {
        return nullptr;
    }
    std::function<void(int)> line;
    if (beforeLine) {
        // The lambda holds `this` and reads the hook again at each line, so the printers object
        // has to live as long as the devices it gave out.
        line = [this, job](int number) { beforeLine(job, number); };
    }
    return std::make_unique<WatchedDevice>(std::move(device), line);
}

// The moment at which the scheduler fails; the test's switch turns each value into a dialog
// callback, a command or a printer hook.
enum class Fault {
    SchedulerStoppedBeforePrintDialog,
    QueueDisabled,
    SchedulerStoppedAfterThirdJob,
    SchedulerStoppedInFourthJob,
    SchedulerFrozenAfterThirdJob,
};

}  // namespace

// Lets a test data column carry a Fault. The macro must stand outside any namespace and after the
// enum is complete.
Q_DECLARE_METATYPE(Fault)

// Print Label meeting faults of the print scheduler and outsized inputs, on the program's own
// services and a private scheduler. The queue deleted after the set-up, a queue refusing jobs
// and a scheduler stopped while the Print dialog is up are in test_print_through_cups.
class PrintFaultsTest : public QObject {
    Q_OBJECT
private slots:
    // One scheduler serves all tests of the class. If it does not start, the skip or failure
    // raised here keeps the test functions from running.
    void initTestCase() {
        if (!cups_.Start()) {
            TABRINO_SKIP_OR_FAIL(cups_.Error());
        }
    }

    void init() {
        QVERIFY(cups_.ResetDefaultQueue());
        answers_ = std::make_unique<DialogAnswers>();
        services_ = std::make_unique<RealServices>();
    }

    // The window goes before the printers and services it was built on, and the watched printers
    // before the real ones they refer to. Another order would leave a live object pointing at a
    // destroyed one.
    void cleanup() {
        answers_.reset();
        window_.reset();
        printers_.reset();
        services_.reset();
    }

    void aSchedulerFaultCountsOnlyWhatTheSchedulerAccepted_data() {
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<int>("copies");
        // The count PrintLabel must return, and for the disabled queue also the number of jobs
        // that must be waiting.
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
        Form1& form = *window_->form;
        DressLabel(form);
        const QList<LineLook> before = LookOf(form);
        // Earlier rows may have left jobs behind on the shared scheduler, so both counts are taken
        // now and subtracted later.
        const qsizetype filesBefore = cups_.JobFiles().size();
        const int jobsBefore = KnownJobs();

        switch (fault) {
            case Fault::SchedulerStoppedBeforePrintDialog:
                answers_->SetUpForLabels([this] { QVERIFY(cups_.Stop()); });
                break;
            case Fault::QueueDisabled:
                // RunTool's null result is taken as failure. Without this check a queue that
                // stayed enabled could go unnoticed until the held jobs are counted.
                QVERIFY(!cups_.RunTool(QStringLiteral("cupsdisable"), {CupsScheduler::Queue()})
                             .isNull());
                answers_->SetUpForLabels();
                break;
            case Fault::SchedulerStoppedAfterThirdJob:
                answers_->SetUpForLabels();
                printers_->beforeOpen = [this](int job) {
                    // The hook runs before the fourth job is opened, when three are already
                    // finished. Testing for equality stops the scheduler once, even if further
                    // jobs are tried.
                    if (job == 4) {
                        cups_.Stop();
                    }
                };
                break;
            case Fault::SchedulerFrozenAfterThirdJob:
                answers_->SetUpForLabels();
                printers_->beforeOpen = [this](int job) {
                    if (job == 4) {
                        cups_.Freeze();
                    }
                };
                break;
            case Fault::SchedulerStoppedInFourthJob:
                answers_->SetUpForLabels();
                printers_->beforeLine = [this](int job, int line) {
                    if (job == 4 && line == 3) {
                        cups_.Stop();
                    }
                };
                break;
        }
        int printDialogs = 0;
        answers_->AnswerPrintDialog(copies, true, [&printDialogs] { ++printDialogs; });

        const int reported = PrintLabel(form);

        // Thawed before the counting below, because lpstat needs an answer from the scheduler.
        if (fault == Fault::SchedulerFrozenAfterThirdJob) {
            cups_.Thaw();
        }
        QCOMPARE(printDialogs, 1);
        CheckWindowGoesOn(form, before);
        // Restarted only after the window check, so that check still runs with the scheduler down;
        // KnownJobs needs it up again.
        if (!cups_.Running()) {
            QVERIFY(cups_.Restart());
        }
        const int files = static_cast<int>(cups_.JobFiles().size() - filesBefore);
        const int known = KnownJobs() - jobsBefore;
        // Print Label may report fewer jobs than the scheduler has, never more. With 3 reported, 4
        // job files would pass, as a broken-off job may have left one, while 2 would fail. The
        // exact count is compared next.
        QVERIFY2(reported <= files && reported <= known,
                 qPrintable(QStringLiteral("reported %1 printed, the scheduler has %2 job files "
                                           "and knows %3 new jobs")
                                .arg(reported)
                                .arg(files)
                                .arg(known)));
        QCOMPARE(reported, printed);
        if (fault == Fault::QueueDisabled) {
            QCOMPARE(HeldJobs(), printed);
        }
        // A printing fault must not undo the set-up: the form still counts the printer as set for
        // labels.
        QVERIFY(form.PrinterSetForLabels());
    }

    void aTenThousandCharacterLinePrintsOnOnePageUnwrapped() {
        OpenWindow();
        Form1& form = *window_->form;
        QString text = QStringLiteral("Start of the long line");
        // The opening has 22 characters and each word adds 5, so the loop ends at 10002 and the
        // cut to 10000 leaves a final " wo".
        while (text.size() < 10000) {
            text += QStringLiteral(" word");
        }
        text.truncate(10000);
        form.Line(0).SetText(text);
        form.Line(1).SetText(QStringLiteral("Second"));
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = cups_.JobFiles().size();
        answers_->SetUpForLabels();
        answers_->AnswerPrintDialog(1, true);
        QCOMPARE(PrintLabel(form), 1);
        CheckWindowGoesOn(form, before);
        QVERIFY(cups_.WaitForJobs(static_cast<int>(filesBefore) + 1));
        // New jobs are expected at the end of the list, so the old count is the index of the first
        // new one.
        const QString job = cups_.JobFiles().at(filesBefore);
        QCOMPARE(cups_.PdfInfo(job).value(QStringLiteral("Pages")), QStringLiteral("1"));
        // Only the part on the page is read back, and "Second" stands on the very next line.
        const QStringList lines = NonEmptyLines(cups_.PdfToText(job));
        // A wrapped line would come back as several lines and push "Second" further down.
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).startsWith(QStringLiteral("Start of the long line word word")),
                 qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QStringLiteral("Second"));
    }

    // At 72 points a line takes about an inch, so eight lines need far more than the three-inch
    // page. The overflow must be cut off and not start a second page, which would spoil the count
    // of one page per copy.
    void everyLineAtSeventyTwoPointsGivesOnePagePerCopy() {
        OpenWindow();
        Form1& form = *window_->form;
        for (int i = 0; i < kLineCount; ++i) {
            form.Line(i).SetText(QStringLiteral("Big%1").arg(i + 1));
            form.Line(i).SetFontSize(72);
        }
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = cups_.JobFiles().size();
        answers_->SetUpForLabels();
        answers_->AnswerPrintDialog(2, true);
        QCOMPARE(PrintLabel(form), 2);
        CheckWindowGoesOn(form, before);
        QVERIFY(cups_.WaitForJobs(static_cast<int>(filesBefore) + 2));
        const QStringList jobs = cups_.JobFiles().mid(filesBefore);
        QCOMPARE(jobs.size(), 2);
        for (const QString& job : jobs) {
            QCOMPARE(cups_.PdfInfo(job).value(QStringLiteral("Pages")), QStringLiteral("1"));
            // The lines below the three-inch page are lost at its edge, the first ones kept.
            const QStringList lines = NonEmptyLines(cups_.PdfToText(job));
            // At least one line must survive and at least one must be lost; the exact number is
            // left open because it depends on the font's line height.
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
        // The dialogs expected from a single set-up; PrintLabel's own set-up adds the same number
        // again.
        QTest::addColumn<int>("setupDialogs");
        QTest::newRow("no comma within the buffer") << QString(10000, QLatin1Char('N')) << 0;
        // The prefix has 14 characters, so 9986 more make 10000, and both commas stand at the very
        // front where the cut cannot reach them.
        QTest::newRow("its commas within the buffer, a long port")
            << QStringLiteral("Labels,EPSON9,") + QString(9986, QLatin1Char('P')) << 1;
        QTest::newRow("commas only") << QString(10000, QLatin1Char(',')) << 1;
        // The prefix fills 18 bytes and each following character two, so a cut after an odd number
        // of bytes splits one.
        QTest::newRow("two-byte characters cut in the middle of one")
            << QStringLiteral("Etiquettes,EPSON9,") + QString(5000, QChar(0xE9)) << 1;
    }

    void aTenThousandCharacterDeviceStringIsCutQuietly() {
        QFETCH(QString, device);
        QFETCH(int, setupDialogs);
        // The doubles write to this one log and are declared before the window, so they are still
        // there when the window is destroyed.
        Log log;
        ScriptedImports imports(log);
        imports.device = device;
        ScriptedPrintDialog dialog(log);
        RecordingPrinters printers(log);
        Services outside;
        outside.imports = &imports;
        outside.printDialog = &dialog;
        outside.printers = &printers;
        MainWindowFixture window(outside);
        Form1& form = *window.form;
        DressLabel(form);
        const QList<LineLook> before = LookOf(form);

        ConfigurePrinter(&form, outside);
        QCOMPARE(imports.setupDialogs, setupDialogs);
        QCOMPARE(PrintLabel(form), 1);
        // ConfigurePrinter was called once directly and PrintLabel sets up once more, so the count
        // doubles: 1 becomes 2, and 0 stays 0.
        QCOMPARE(imports.setupDialogs, 2 * setupDialogs);
        QCOMPARE(dialog.runs, 1);
        QCOMPARE(printers.EndedJobs(), 1);
        // Measured in UTF-8 bytes, since the cut works on bytes: the 13-byte prefix plus at most
        // 126 gives 139. Where no dialog opened, there is no entry to check.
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
            // Each added digit is its own position modulo ten: after the 7 characters of "Labels_"
            // come 7, 8, 9, 0 and so on. A 60-byte name ends in 9, a 127-byte one in 6, so a
            // shortened name shows where it was cut.
            queue += QLatin1Char('0' + queue.size() % 10);
        }
        QVERIFY2(cups_.AddQueue(queue), qPrintable(cups_.Error()));
        // Jobs are opened through OpenDefault, so the long-named queue has to be the default
        // before printing starts.
        QVERIFY(cups_.SetDefault(queue));
        OpenWindow();
        Form1& form = *window_->form;
        DressLabel(form);
        const QList<LineLook> before = LookOf(form);
        const qsizetype filesBefore = cups_.JobFiles().size();
        int setups = 0;
        answers_->SetUpForLabels([&setups] { ++setups; });
        int printDialogs = 0;
        answers_->AnswerPrintDialog(1, true, [&printDialogs] { ++printDialogs; });

        const int reported = PrintLabel(form);

        QCOMPARE(printDialogs, 1);
        CheckWindowGoesOn(form, before);
        QCOMPARE(setups, setupDialogs);
        QVERIFY(cups_.WaitForJobs(static_cast<int>(filesBefore) + reported));
        // Equality both ways: no job is reported that the scheduler lacks, and none reaches it
        // unreported.
        QCOMPARE(reported, static_cast<int>(cups_.JobFiles().size() - filesBefore));
        if (setupDialogs == 1) {
            QCOMPARE(reported, 1);
        }
        QVERIFY(cups_.DeleteQueue(queue));
    }

private:
    // The main window on the program's own services, its printers watched.
    void OpenWindow() {
        printers_ = std::make_unique<WatchedPrinters>(*services_->Get().printers);
        Services outside = services_->Get();
        outside.printers = printers_.get();
        window_ = std::make_unique<MainWindowFixture>(outside);
    }

    // Every job the scheduler has taken on its queues, ended or not.
    int KnownJobs() const {
        // One output line stands for one job. The "all" is needed because lpstat otherwise leaves
        // out completed jobs, and printed copies would vanish from the count.
        return static_cast<int>(
            NonEmptyLines(
                cups_.RunTool(QStringLiteral("lpstat"),
                              {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")}))
                .size());
    }

    // The jobs waiting on the queue.
    int HeldJobs() const {
        // Without -W, lpstat lists just the jobs that are not completed, here on the test queue
        // alone.
        return static_cast<int>(
            NonEmptyLines(cups_.RunTool(QStringLiteral("lpstat"),
                                        {QStringLiteral("-o"), CupsScheduler::Queue()}))
                .size());
    }

    // Declared first and so destroyed last, after the window and services that may still use the
    // scheduler.
    CupsScheduler cups_;
    std::unique_ptr<DialogAnswers> answers_;
    std::unique_ptr<RealServices> services_;
    std::unique_ptr<WatchedPrinters> printers_;
    std::unique_ptr<MainWindowFixture> window_;
};

// Supplies main() with a QApplication for the widgets. The .moc include after it is needed because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PrintFaultsTest)
#include "test_print_faults.moc"
