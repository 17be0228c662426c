#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "platform/LabelPrinting.h"
#include "platform/Services.h"
#include "platform/desktop/Bell.h"
#include "platform/desktop/Clipboard.h"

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

// Printers that refuse every job, counting the attempts.
class RefusingPrinters : public LabelPrinter {
public:
    std::unique_ptr<LabelJobs> Open() override {
        ++attempts;
        return nullptr;
    }
    int attempts = 0;
};

// The outside services of a test, quiet unless the test says otherwise: a bell that counts, a
// clipboard in memory and printers that refuse; no dialogs, processes, printer driver or
// messages. A test hands in the doubles it needs with With(); the defaults stay for the rest.
// Services() points into this object, which therefore does not move.
class TestServices {
public:
    TestServices() = default;
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    TestServices& With(Bell& bell) { return Set(services_.bell, bell); }
    TestServices& With(Clipboard& clipboard) { return Set(services_.clipboard, clipboard); }
    TestServices& With(FontDialog& dialog) { return Set(services_.fontDialog, dialog); }
    TestServices& With(PrintDialog& dialog) { return Set(services_.printDialog, dialog); }
    TestServices& With(ProcessStarter& processes) { return Set(services_.processes, processes); }
    TestServices& With(SystemImports& imports) { return Set(services_.imports, imports); }
    TestServices& With(LabelPrinter& printers) { return Set(services_.printers, printers); }
    TestServices& With(Messages& messages) { return Set(services_.messages, messages); }

    const tabrino::Services& Services() const { return services_; }

    CountingBell bell;
    MemoryClipboard clipboard;
    RefusingPrinters printers;

private:
    template <class S>
    TestServices& Set(S*& slot, S& service) {
        slot = &service;
        return *this;
    }

    tabrino::Services services_{.bell = &bell, .clipboard = &clipboard, .printers = &printers};
};

}  // namespace tabrino::test
