#pragma once

#include <QByteArray>
#include <QColor>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/CommonDialogs.h"
#include "platform/LabelPrinting.h"
#include "platform/print/PasswordDialog.h"
#include "support/ImportsDouble.h"

namespace tabrino::test {

// The printer the set-up prompt's tests find in the profile: a label printer on a port that
// takes anything.
inline const QString kLabelPrinterDevice = QStringLiteral("Labels,EPSON9,file:///dev/null");

// A password dialog answered in advance: each question takes the next of `answers` (a user
// name and a password, or Cancel once they run out), and is written down with what it showed.
class ScriptedPasswords : public PasswordPrompt {
public:
    struct Given {
        QByteArray user;
        QByteArray password;
    };
    struct Asked {
        QString printer;
        QString server;
        bool again = false;
        QByteArray userShown;
    };

    QList<Given> answers;
    QList<Asked> asked;

    bool Ask(const QString& printer, const QString& server, bool again, QByteArray& user,
             QByteArray& password) override {
        asked.append({printer, server, again, user});
        if (answers.isEmpty()) {
            return false;
        }
        const Given given = answers.takeFirst();
        user = given.user;
        // A buffer of its own: the program wipes the one it is given, in place.
        password = QByteArray(given.password.constData(), given.password.size());
        return true;
    }
};

// A Print dialog that answers as told in advance and records what it was last opened with.
class ScriptedPrintDialog : public PrintDialog {
public:
    ScriptedPrintDialog() = default;
    // Also writes each showing into `log`, beside the other doubles' steps.
    explicit ScriptedPrintDialog(Log& log) : log_(&log) {}

    bool confirm = true;
    int copies = 1;
    int runs = 0;
    PrintDialogOptions lastOptions{.flags = -1};
    PrintTarget lastTarget;
    LabelPage lastPage;
    PrintSetUp lastSetUp;  // the way back to the printer's set-up it was last given
    std::function<void()> whileOpen;
    // Has a look as the dialog is taken down, after the print it confirmed has begun.
    std::function<void()> onTakeDown;
    bool open = false;  // the dialog is up: from its showing until it is taken down

    bool Run(QWidget* /*owner*/, PrintDialogOptions options, const PrintTarget& target,
             const LabelPage& page, int& chosen, const PrintSteps& steps) override {
        ++runs;
        lastOptions = options;
        lastTarget = target;
        lastPage = page;
        lastSetUp = steps.setUp;
        open = true;
        if (log_ != nullptr) {
            *log_ << QStringLiteral("print dialog");
        }
        if (whileOpen) {
            whileOpen();
        }
        if (confirm) {
            chosen = copies;
            if (steps.start) {
                steps.start(copies);
            }
        }
        if (onTakeDown) {
            onTakeDown();
        }
        open = false;
        return confirm;
    }

private:
    Log* log_ = nullptr;
};

// A printer of the program's jobs interface whose copies are written down as they are handed
// over: each copy's title and the page it carries (the lines as rendered, each in its own face,
// size, style and colour), rendered once for the print on the target's paper as the print's
// set-up step has brought it up to date. The rendering can fail, and each copy can be answered
// as one not printed or one that may have printed. Writes "find printer", "paper set up" and
// "send copy N" into the log beside the other doubles' steps.
class RecordingPrinters : public LabelPrinter {
public:
    struct Job {
        QString title;
        LabelPage page;
        QPageSize pageSize;  // the paper the page was rendered for
    };

    explicit RecordingPrinters(Log& log) : log_(log) {
        target.found = Answer::Found;
        target.queue = QStringLiteral("Labels");
        target.location = QStringLiteral("file:///dev/null");
        target.pageSize = QPageSize(QSizeF(3, 3), QPageSize::Inch);
        target.paperName = QStringLiteral("Label");
    }

    PrintTarget target;                   // the printer as each print finds it
    std::optional<QPageSize> setUpPaper;  // the paper its set-up step chooses, if any
    std::vector<Job> jobs;                // the copies handed over, in order
    int opened = 0;
    int renders = 0;
    bool failRender = false;
    // How copies (0-based, over all prints) are answered; the others print.
    QMap<int, CopySent> answers;
    QString failure = QStringLiteral("The printer is on fire.");
    // Runs as each copy (1-based, of its print) is handed over, before it is written down.
    std::function<void(int copy)> beforeCopy;

    std::unique_ptr<LabelJobs> Open() override;
    int PrintedJobs() const {
        int printed = 0;
        for (int i = 0; i < static_cast<int>(jobs.size()); ++i) {
            printed += answers.value(i, CopySent::Printed) == CopySent::Printed ? 1 : 0;
        }
        return printed;
    }
    Log& log() { return log_; }

private:
    Log& log_;
};

class RecordingJobs : public LabelJobs {
public:
    explicit RecordingJobs(RecordingPrinters& printers)
        : printers_(printers), target_(printers.target) {}

    const PrintTarget& Target() const override { return target_; }
    void TakePaperSetUp() override {
        printers_.log() << QStringLiteral("paper set up");
        if (printers_.setUpPaper) {
            target_.pageSize = *printers_.setUpPaper;
        }
    }
    bool Render(const LabelPage& page) override {
        ++printers_.renders;
        page_ = page;
        renderedFor_ = target_.pageSize;
        rendered_ = !printers_.failRender;
        return rendered_;
    }
    CopySent SendCopy(int copy, int copies) override {
        const int number = static_cast<int>(printers_.jobs.size());
        printers_.log() << QStringLiteral("send copy %1").arg(copy);
        if (printers_.beforeCopy) {
            printers_.beforeCopy(copy);
        }
        if (!rendered_) {
            return CopySent::NotPrinted;
        }
        printers_.jobs.push_back(
            {QStringLiteral("copy %1 of %2").arg(copy).arg(copies), page_, renderedFor_});
        return printers_.answers.value(number, CopySent::Printed);
    }
    QString Failure() const override { return printers_.failure; }

private:
    RecordingPrinters& printers_;
    PrintTarget target_;
    LabelPage page_;
    QPageSize renderedFor_;
    bool rendered_ = false;
};

inline std::unique_ptr<LabelJobs> RecordingPrinters::Open() {
    ++opened;
    log_ << QStringLiteral("find printer");
    return std::make_unique<RecordingJobs>(*this);
}

}  // namespace tabrino::test
