// Printing: the wall time a user waits for N copies of a full eight-line label to reach a private
// print scheduler through Print Label with the program's own services and its real Print dialog
// (the set-up dialog answered at once): from Return in the Print dialog (a real key through the X
// server under X), the number of copies typed a moment before, to the last copy spooled, that is to
// the moment the program's jobs service hands back the scheduler's answer to it (putting the window
// back as it was, afterwards, is not waited for). Against the floor: one Print-Job (with the same
// job attributes) carrying a ready one-page PDF per copy, on one connection kept open, to the
// answer to the last, after the scheduler has stood idle as long as it did before the program's
// first copy. The two are measured in turns, in alternating order, with the queue stopped so that
// no job's filters run meanwhile. Prints Markdown table rows.
#include <cups/cups.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "XTestKeys.h"
#include "app/RealServices.h"
#include "mainwindow/MainWindow.h"
#include "platform/CommonDialogs.h"
#include "platform/Messages.h"
#include "platform/SystemImports.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/LabelRenderer.h"
#include "platform/print/PageSetups.h"
#include "printing/PrintLabel.h"
#include "support/CupsScheduler.h"
#include "support/TestServices.h"

namespace {

using namespace tabrino;

PageSetup LabelPaper() {
    return {
        QPageSize(QSizeF(3, 3), QPageSize::Inch, QStringLiteral("Label"), QPageSize::ExactMatch),
        QPageLayout::Portrait};
}

// The real profile and driver load; the set-up dialog answered at once with the label paper,
// as the user would set it.
class LabelSetUp : public SystemImports {
public:
    LabelSetUp(SystemImports& real, PageSetups& setups) : real_(real), setups_(setups) {}
    int GetProfileString(const QString& s, const QString& k, const QString& d, QByteArray& b,
                         int n) override {
        return real_.GetProfileString(s, k, d, b, n);
    }
    int LoadLibrary(const QString& file) override { return real_.LoadLibrary(file); }
    void FreeLibrary(int module) override { real_.FreeLibrary(module); }
    int agDeviceMode(QWidget*, int, const QString&, const QString&,
                     const SetupInstructions&) override {
        setups_.Keep(test::CupsScheduler::Queue(), LabelPaper());
        return 1;
    }
    QString agGetStringFromLPSTR(const QByteArray& buffer) override {
        return real_.agGetStringFromLPSTR(buffer);
    }

private:
    SystemImports& real_;
    PageSetups& setups_;
};

// A copy that falls short is written out, never waited on.
class ToStandardError : public Messages {
public:
    void Tell(QWidget*, const QString&, const QString& text) override {
        std::fprintf(stderr, "print bench: %s\n", qPrintable(text));
    }
};

using Clock = std::chrono::steady_clock;

// How long after typing the number of copies the user presses Return.
constexpr std::chrono::milliseconds kBeforeReturn{30};

// The program's own printers, with the moment noted at which the last copy of a print has been
// handed over (its whole document spooled and the scheduler's answer read): what the user waits
// for ends there, before the window is put back as it was.
class TimedPrinter : public LabelPrinter {
public:
    explicit TimedPrinter(LabelPrinter& real) : real_(real) {}
    std::unique_ptr<LabelJobs> Open() override {
        std::unique_ptr<LabelJobs> real = real_.Open();
        lastAsked_ = Clock::now();
        return std::make_unique<TimedJobs>(std::move(real), *this);
    }
    // How long the scheduler stood idle before the first copy's request: from the end of the
    // program's last exchange with it (finding the printer, its description) to that request.
    std::chrono::nanoseconds SchedulerIdle() const { return firstSending_ - lastAsked_; }
    Clock::time_point FirstSending() const { return firstSending_; }
    Clock::time_point LastSpooled() const { return lastSpooled_; }

private:
    class TimedJobs : public LabelJobs {
    public:
        TimedJobs(std::unique_ptr<LabelJobs> real, TimedPrinter& times)
            : real_(std::move(real)), times_(times) {}
        const PrintTarget& Target() const override { return real_->Target(); }
        void TakePaperSetUp() override {
            real_->TakePaperSetUp();
            times_.lastAsked_ = Clock::now();
        }
        bool Render(const LabelPage& page) override { return real_->Render(page); }
        CopySent SendCopy(int copy, int copies) override {
            if (copy == 1) {
                times_.firstSending_ = Clock::now();
            }
            const CopySent sent = real_->SendCopy(copy, copies);
            if (copy == copies) {
                times_.lastSpooled_ = Clock::now();
            }
            return sent;
        }
        QString Failure() const override { return real_->Failure(); }

    private:
        std::unique_ptr<LabelJobs> real_;
        TimedPrinter& times_;
    };

    LabelPrinter& real_;
    Clock::time_point lastAsked_;
    Clock::time_point firstSending_;
    Clock::time_point lastSpooled_;
};

// The X connection of the program and the key that gives Return there, or null under a
// platform without X, where the key is handed to the dialog inside the program instead.
struct XKeyboard {
    xcb_connection_t* connection = nullptr;
    xcb_keycode_t returnKey = 0;

    static XKeyboard OfThisProgram() {
        XKeyboard keyboard;
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 != nullptr && x11->connection() != nullptr) {
            keyboard.connection = x11->connection();
            keyboard.returnKey = bench::KeycodeOf(keyboard.connection, bench::kReturnKeysym);
        }
        return keyboard;
    }
    bool Real() const { return connection != nullptr && returnKey != 0; }

    // Whether the X server gives its keys to `window` now.
    bool Holds(const QWindow& window) const {
        return bench::HoldsKeyboard(connection, static_cast<xcb_window_t>(window.winId()));
    }
};

// The user at the real Print dialog: once it is up, shown on the screen and holding the
// keyboard, the number of copies is typed (not timed), then Return pressed, a real key through
// the X server under X, and the moment it was sent noted.
class AtThePrintDialog : public QObject {
public:
    explicit AtThePrintDialog(XKeyboard keyboard) : keyboard_(keyboard) {}

    void Await(int copies) {
        count_ = copies;
        pressed_.reset();
        poll_.setInterval(1);
        poll_.callOnTimeout(this, &AtThePrintDialog::Look);
        poll_.start();
    }
    std::optional<Clock::time_point> Pressed() const { return pressed_; }
    // When the program received the key from the X server.
    std::optional<Clock::time_point> Received() const { return received_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (pressed_ && !received_ && event->type() == QEvent::KeyPress && event->spontaneous()) {
            received_ = Clock::now();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void Look() {
        auto* dialog = qobject_cast<LabelPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->windowHandle() == nullptr ||
            !dialog->windowHandle()->isExposed() ||
            (keyboard_.Real() && !keyboard_.Holds(*dialog->windowHandle()))) {
            return;
        }
        poll_.stop();
        poll_.disconnect();
        auto* copies = dialog->findChild<QSpinBox*>(QStringLiteral("copies"));
        QTest::keyClicks(copies, QString::number(count_));
        // Return comes a moment after the digits, as a user's does: the dialog has shown them.
        QTimer::singleShot(kBeforeReturn, this, [this, copies] { PressReturn(*copies); });
    }

    void PressReturn(QSpinBox& copies) {
        received_.reset();
        qApp->installEventFilter(this);
        pressed_ = Clock::now();
        if (keyboard_.Real()) {
            bench::PressAndRelease(keyboard_.connection, keyboard_.returnKey);
        } else {
            QTest::keyClick(&copies, Qt::Key_Return);
        }
    }

    XKeyboard keyboard_;
    int count_ = 1;
    QTimer poll_;
    std::optional<Clock::time_point> pressed_;
    std::optional<Clock::time_point> received_;
};

const char* const kLines[kLineCount] = {"Tabrino 1.0",
                                        "Installation Disk 1 of 2",
                                        "",
                                        "Programs",
                                        "and Fonts",
                                        "Label printer",
                                        "3 1/2 inch",
                                        "December 2026"};

using Ms = std::chrono::duration<double, std::milli>;

// The parts of the time from Return to the first copy's request going out: to the key's arrival
// in the program, and from there to the request.
struct ToFirstRequest {
    std::vector<double> keyArriving;
    std::vector<double> programWork;
    std::vector<double> schedulerIdle;  // before the first request, the Print dialog's time
    std::vector<double> copies;         // from the first request to the last answer
};

// From Return to the last copy spooled, or -1 when not every copy was printed.
double TabrinoMs(MainWindow& form, AtThePrintDialog& user, const TimedPrinter& printers, int copies,
                 ToFirstRequest& toFirstRequest) {
    user.Await(copies);
    const int printed = PrintLabel(form);
    const std::optional<Clock::time_point> pressed = user.Pressed();
    if (printed != copies || !pressed || printers.LastSpooled() < *pressed) {
        return -1;
    }
    qApp->removeEventFilter(&user);
    const Clock::time_point received = user.Received().value_or(*pressed);
    toFirstRequest.keyArriving.push_back(Ms(received - *pressed).count());
    toFirstRequest.programWork.push_back(Ms(printers.FirstSending() - received).count());
    toFirstRequest.schedulerIdle.push_back(Ms(printers.SchedulerIdle()).count());
    toFirstRequest.copies.push_back(Ms(printers.LastSpooled() - printers.FirstSending()).count());
    return Ms(printers.LastSpooled() - *pressed).count();
}

struct HttpCloser {
    void operator()(http_t* http) const { httpClose(http); }
};
struct DestFreer {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// The floor's kept connection, destination and ready document.
struct Floor {
    std::unique_ptr<http_t, HttpCloser> http;
    std::unique_ptr<cups_dest_t, DestFreer> dest;
    QByteArray pdf;

    bool Open(const LabelPage& page) {
        http.reset(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                3000, nullptr));
        if (!http) {
            return false;
        }
        dest.reset(cupsGetNamedDest(http.get(), test::CupsScheduler::Queue().toUtf8().constData(),
                                    nullptr));
        if (!dest) {
            return false;
        }
        PrintTarget target;
        target.found = Answer::Found;
        target.pageSize = LabelPaper().pageSize;
        pdf = RenderLabelPdf(target, page);
        return !pdf.isEmpty();
    }

    // `idle`: how long the scheduler stands idle before the first request. It stood idle before
    // the program's first request while the Print dialog was up; a scheduler that has been idle
    // answers its next request more slowly, so the floor's first request meets one that has
    // waited as long.
    double Ms(int copies, std::chrono::nanoseconds idle) {
        QThread::usleep(static_cast<unsigned long>(
            std::chrono::duration_cast<std::chrono::microseconds>(idle).count()));
        QElapsedTimer timer;
        timer.start();
        // The same job as Print Label's: its title (with the copy's number when there are
        // several), paper, orientation and one copy.
        cups_option_t* options = nullptr;
        int count = cupsAddOption("media", "Custom.216x216", 0, &options);
        count = cupsAddOption("orientation-requested", "3", count, &options);
        count = cupsAddOption("copies", "1", count, &options);
        const auto freeOptions = qScopeGuard([&] { cupsFreeOptions(count, options); });
        const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
        const QByteArray resource = QByteArray("/printers/") + dest->name;
        for (int copy = 1; copy <= copies; ++copy) {
            const QByteArray title = LabelJobTitle(copy, copies).toUtf8();
            ipp_t* request = ippNewRequest(IPP_OP_PRINT_JOB);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                         cupsUser());
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                         title.constData());
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr,
                         CUPS_FORMAT_PDF);
            cupsEncodeOptions2(request, count, options, IPP_TAG_OPERATION);
            cupsEncodeOptions2(request, count, options, IPP_TAG_JOB);
            const bool sent =
                cupsSendRequest(http.get(), request, resource.constData(),
                                ippLength(request) + static_cast<size_t>(pdf.size())) ==
                    HTTP_STATUS_CONTINUE &&
                cupsWriteRequestData(http.get(), pdf.constData(),
                                     static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE;
            ipp_t* answer = sent ? cupsGetResponse(http.get(), resource.constData()) : nullptr;
            const bool taken =
                answer != nullptr && ippGetStatusCode(answer) <= IPP_STATUS_OK_EVENTS_COMPLETE;
            ippDelete(answer);
            ippDelete(request);
            if (!taken) {
                return -1;
            }
        }
        return static_cast<double>(timer.nsecsElapsed()) / 1e6;
    }
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? -1 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    test::CupsScheduler cups;  // before the first CUPS call of the process
    QApplication application(argc, argv);
    if (!cups.Start()) {
        std::fprintf(stderr, "print bench: %s\n", qPrintable(cups.Error()));
        return 1;
    }
    // Jobs are taken and held, not filtered, so the scheduler's filters take no time meanwhile.
    cups.RunTool(QStringLiteral("cupsdisable"), {test::CupsScheduler::Queue()});
    // A printer is set up well before anyone prints on it. Within the second of its last
    // change, the scheduler's change time cannot tell a later change from that one, so the
    // printer's description would be read afresh each time.
    QThread::msleep(1100);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const QByteArray platform = QGuiApplication::platformName() == QStringLiteral("xcb")
                                    ? QByteArrayLiteral("Xvfb")
                                    : QGuiApplication::platformName().toUtf8();

    // The CUPS services themselves, sharing the page set-ups the set-up step keeps.
    RealServices real;
    PageSetups pageSetups;
    PrinterDescriptions descriptions;
    CupsSystemImports imports(pageSetups, descriptions);
    test::ScriptedPasswords passwords;
    CupsLabelPrinter cupsPrinters(pageSetups, descriptions, passwords);
    TimedPrinter printers(cupsPrinters);
    LabelSetUp setUp(imports, pageSetups);
    LabelPrintDialogs printDialog;
    const XKeyboard keyboard = XKeyboard::OfThisProgram();
    AtThePrintDialog copies(keyboard);
    ToStandardError messages;
    test::TestServices services(real.Get());
    services.With(printers).With(messages).With(setUp).With(printDialog);
    MainWindow form(services.Services());
    form.Open();
    LabelPage page;
    for (int i = 0; i < kLineCount; ++i) {
        form.Line(i).SetText(QString::fromLatin1(kLines[i]));
        form.Line(i).SetFontSize(8 + 2 * static_cast<float>(i));
        form.Line(i).SetBold(i % 2 == 0);
        page.append({.text = form.Line(i).Text(),
                     .face = form.Line(i).FontName(),
                     .size = form.Line(i).FontSize(),
                     .bold = form.Line(i).Bold(),
                     .italic = false,
                     .underline = false,
                     .colour = Qt::black});
    }
    Floor floor;
    if (!floor.Open(page)) {
        std::fprintf(stderr, "print bench: no connection for the floor\n");
        return 1;
    }

    // The same label again, as when more copies of it are wanted, and a label changed since the
    // last print (its last line), which is rendered anew.
    struct Row {
        int count;
        bool changed;
    };
    int edits = 0;
    for (const Row row : {Row{1, false}, Row{10, false}, Row{100, false}, Row{1, true}}) {
        std::vector<double> ours;
        std::vector<double> bare;
        ToFirstRequest toFirst;
        const int times = row.count == 100 ? std::min(runs, 11) : runs;
        for (int run = 0; run < times; ++run) {
            if (row.changed) {
                form.Line(kLineCount - 1).SetText(QStringLiteral("December 2026, %1").arg(++edits));
            }
            // The floor's scheduler stands idle as long as it did in the program's last print.
            if (run % 2 == 0) {
                ours.push_back(TabrinoMs(form, copies, printers, row.count, toFirst));
                bare.push_back(floor.Ms(row.count, printers.SchedulerIdle()));
            } else {
                bare.push_back(floor.Ms(row.count, printers.SchedulerIdle()));
                ours.push_back(TabrinoMs(form, copies, printers, row.count, toFirst));
            }
            // Emptied again, history and files too, and settled before the next turn: a
            // scheduler with thousands of jobs to write out slows down on its own.
            cups.RunTool(QStringLiteral("cancel"), {QStringLiteral("-a"), QStringLiteral("-x")});
            cups.WaitForJobs(0);
        }
        const double a = Median(ours) / row.count;
        const double b = Median(bare) / row.count;
        std::printf(
            "| print %d %s%s, %s in the Print dialog to the last copy spooled, %s, per copy "
            "(%d runs) | %.2f ms | %.2f ms | %.2f |\n",
            row.count, row.count == 1 ? "copy" : "copies",
            row.changed ? " of a label changed since the last print" : "",
            keyboard.Real() ? "Return as a key through the X server" : "Return",
            platform.constData(), times, a, b, b > 0 ? a / b : 0.0);
        std::fprintf(stderr,
                     "print bench: %d %s, medians: Return to its arrival in the program %.3f ms, "
                     "from there to the first request %.3f ms, the copies themselves %.3f ms; "
                     "the scheduler idle before them %.1f ms\n",
                     row.count, row.count == 1 ? "copy" : "copies", Median(toFirst.keyArriving),
                     Median(toFirst.programWork), Median(toFirst.copies),
                     Median(toFirst.schedulerIdle));
    }
    return 0;
}
