#pragma once

#include <QtTest>
#include <functional>
#include <memory>

#include "app/RealServices.h"
#include "platform/print/CupsPrintServices.h"
#include "support/CupsScheduler.h"
#include "support/DialogAnswers.h"
#include "support/MainWindowFixture.h"
#include "support/MessagesDouble.h"
#include "support/TestEnvironment.h"
#include "support/TestServices.h"

namespace tabrino::test {

// The program's own services with the CUPS services of the print layer linked into the test
// itself in place of the loaded print module, so that a test reaches the very dialogs and jobs
// the program uses (a class of the loaded module is a class of its own to the test).
inline Services WithCupsLinkedIn(RealServices& desktop, CupsPrintServices& print) {
    return Services{.bell = desktop.Get().bell,
                    .fontDialog = desktop.Get().fontDialog,
                    .printDialog = print.dialog,
                    .clipboard = desktop.Get().clipboard,
                    .processes = desktop.Get().processes,
                    .imports = print.imports,
                    .printers = print.printers,
                    .messages = desktop.Get().messages};
}

// Print Label on the program's own services and a private print scheduler, for the suites that
// print from end to end. The suite calls Start() from initTestCase(), Init() from init() and
// Cleanup() from cleanup(). Each test then has the default queue as the scheduler started with
// it, fresh services (the program's desktop services with the print layer's own services linked
// in, in place of the module the program loads), answers for the real dialogs, and its
// messages written down; OpenWindow() opens the main window on those.
class SchedulerFixture {
public:
    // Starts the scheduler, or skips the suite with the reason (fails it under CI).
    void Start() {
        if (!cups.Start()) {
            TABRINO_SKIP_OR_FAIL(cups.Error());
        }
    }

    // The queue is reset last: the services are there even when that fails, so the suite's
    // init() may go on to open its window.
    void Init() {
        answers = std::make_unique<DialogAnswers>();
        desktop = std::make_unique<RealServices>();
        print = std::make_unique<CupsPrintServices>();
        services = std::make_unique<Services>(WithCupsLinkedIn(*desktop, *print));
        QVERIFY(cups.ResetDefaultQueue());
    }

    // The main window on the program's services, with `messages` in place of the message boxes
    // and whatever `with` hands in.
    MainWindowFixture& OpenWindow(const std::function<void(TestServices&)>& with = {}) {
        window = std::make_unique<MainWindowFixture>(Outside(), [this, &with](TestServices& own) {
            own.With(messages);
            if (with) {
                with(own);
            }
        });
        return *window;
    }

    // A scheduler a test froze answers again before the next test.
    void Cleanup() {
        cups.Thaw();
        answers.reset();
        window.reset();
        services.reset();
        print.reset();
        desktop.reset();
        messages.told.clear();
        messages.onTell = {};
    }

    const Services& Outside() const { return *services; }
    // What the printer set-up chose, which a test's own printer shares with the program's.
    PageSetups& Setups() const { return print->pageSetups; }
    PrinterDescriptions& Descriptions() const { return print->descriptions; }

    CupsScheduler cups;
    RecordedMessages messages;
    std::unique_ptr<RealServices> desktop;
    std::unique_ptr<CupsPrintServices> print;
    std::unique_ptr<Services> services;
    std::unique_ptr<DialogAnswers> answers;
    std::unique_ptr<MainWindowFixture> window;
};

}  // namespace tabrino::test
