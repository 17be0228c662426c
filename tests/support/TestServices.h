#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "platform/CommonDialogs.h"
#include "platform/LabelPrinting.h"
#include "platform/Services.h"
#include "platform/desktop/Bell.h"
#include "platform/desktop/Clipboard.h"
#include "platform/desktop/ProcessStarter.h"
#include "support/ImportsDouble.h"
#include "support/MessagesDouble.h"
#include "support/PrintingDoubles.h"

namespace tabrino::test {

// A bell that counts instead of sounding.
class CountingBell : public Bell {
public:
    void Beep() override { ++beeps; }
    int beeps = 0;
};

// A clipboard of the test's own, in memory, so no test reaches the desktop's.
class MemoryClipboard : public Clipboard {
public:
    void Clear() override { text.reset(); }
    void SetText(const QString& value) override { text = value; }
    std::optional<QString> Text() const override { return text; }
    std::optional<QString> SelectionText() const override { return selection; }
    std::optional<QString> text;
    std::optional<QString> selection;  // the desktop's selection buffer
};

// Printers that refuse every job, counting the attempts: the user's set-up names no printer.
class RefusingPrinters : public LabelPrinter {
public:
    std::unique_ptr<LabelJobs> Open() override {
        ++attempts;
        return std::make_unique<NoJobs>();
    }
    int attempts = 0;

private:
    class NoJobs : public LabelJobs {
    public:
        const PrintTarget& Target() const override { return target_; }
        void TakePaperSetUp() override {}
        bool Render(const LabelPage& /*page*/) override { return false; }
        CopySent SendCopy(int /*copy*/, int /*copies*/) override { return CopySent::NotPrinted; }
        QString Failure() const override { return QStringLiteral("No printer is set up."); }

    private:
        PrintTarget target_;
    };
};

// A font dialog that answers in advance: each Run takes the next answer, a choice to confirm or
// nothing for a cancel (as does a Run with no answer left), and records what it was opened with.
class ScriptedFontDialog : public FontDialog {
public:
    bool Run(QWidget* /*owner*/, FontChoice& choice, FontDialogFlags flags) override {
        openedWith.push_back(choice);
        openedFlags.push_back(flags.toInt());
        if (answers.empty()) {
            return false;
        }
        const std::optional<FontChoice> answer = answers.front();
        answers.pop_front();
        if (!answer) {
            return false;
        }
        choice = *answer;
        return true;
    }

    std::deque<std::optional<FontChoice>> answers;
    std::vector<FontChoice> openedWith;
    std::vector<int> openedFlags;
};

// Starts nothing; answers each name from its table (empty: every start is refused) and records
// what was asked for.
class ScriptedStarter : public ProcessStarter {
public:
    bool StartDetached(const QString& program) override {
        asked << program;
        return startable.contains(program);
    }
    QStringList startable;
    QStringList asked;
};

// The outside services of a test, quiet unless the test says otherwise: a bell that counts, a
// clipboard in memory, printers that refuse, font and Print dialogs that are cancelled, a
// process starter that refuses, a profile with no printer and messages written down. A test
// hands in the doubles it needs with With(); the defaults stay for the rest. Services() points
// into this object, which therefore does not move.
class TestServices {
public:
    TestServices() { printDialog.confirm = false; }
    // The services of `base` (the program's own, say) in place of the quiet ones.
    explicit TestServices(const tabrino::Services& base) : TestServices() {
        With(base.bell)
            .With(base.fontDialog)
            .With(base.printDialog)
            .With(base.clipboard)
            .With(base.processes)
            .With(base.imports)
            .With(base.printers)
            .With(base.messages);
    }
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    TestServices& With(Bell& service) { return Set(bell_, service); }
    TestServices& With(Clipboard& service) { return Set(clipboard_, service); }
    TestServices& With(FontDialog& service) { return Set(fontDialog_, service); }
    TestServices& With(PrintDialog& service) { return Set(printDialog_, service); }
    TestServices& With(ProcessStarter& service) { return Set(processes_, service); }
    TestServices& With(SystemImports& service) { return Set(imports_, service); }
    TestServices& With(LabelPrinter& service) { return Set(printers_, service); }
    TestServices& With(Messages& service) { return Set(messages_, service); }

    tabrino::Services Services() const {
        return {.bell = *bell_,
                .fontDialog = *fontDialog_,
                .printDialog = *printDialog_,
                .clipboard = *clipboard_,
                .processes = *processes_,
                .imports = *imports_,
                .printers = *printers_,
                .messages = *messages_};
    }

    CountingBell bell;
    MemoryClipboard clipboard;
    RefusingPrinters printers;
    ScriptedFontDialog fontDialog;
    ScriptedPrintDialog printDialog;
    ScriptedStarter processes;
    ImportsDouble imports;
    RecordedMessages messages;

private:
    template <class S>
    TestServices& Set(S*& slot, S& service) {
        slot = &service;
        return *this;
    }

    Bell* bell_ = &bell;
    FontDialog* fontDialog_ = &fontDialog;
    PrintDialog* printDialog_ = &printDialog;
    Clipboard* clipboard_ = &clipboard;
    ProcessStarter* processes_ = &processes;
    SystemImports* imports_ = &imports;
    LabelPrinter* printers_ = &printers;
    Messages* messages_ = &messages;
};

}  // namespace tabrino::test
