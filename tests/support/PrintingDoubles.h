#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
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
        password = given.password;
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
    std::function<void()> whileOpen;

    bool Run(QWidget* /*owner*/, PrintDialogOptions options, const PrintTarget& target,
             const LabelPage& page, int& chosen) override {
        ++runs;
        lastOptions = options;
        lastTarget = target;
        lastPage = page;
        if (log_ != nullptr) {
            *log_ << QStringLiteral("print dialog");
        }
        if (whileOpen) {
            whileOpen();
        }
        if (confirm) {
            chosen = copies;
        }
        return confirm;
    }

private:
    Log* log_ = nullptr;
};

// A printer whose jobs are written down line by line, as operations on a page: for each line
// its face, size, bold, italic, underline, colour and text, then the end of the page and of the
// document. A copy can be refused before it is sent, or any operation can fail from a given
// operation number on (counted over all copies), as a document that could not be sent whole.
class RecordingPrinters : public LabelPrinter {
public:
    struct Job {
        QString title;
        QStringList operations;
        bool ended = false;  // accepted whole
    };

    explicit RecordingPrinters(Log& log) : log_(log) {
        target.found = Answer::Found;
        target.queue = QStringLiteral("Labels");
        target.location = QStringLiteral("file:///dev/null");
        target.pageSize = QPageSize(QSizeF(3, 3), QPageSize::Inch);
        target.paperName = QStringLiteral("Label");
    }

    PrintTarget target;
    std::vector<Job> jobs;
    int opened = 0;
    int renders = 0;
    int refuseOpeningJob = -1;   // 0-based copy that the printer refuses
    int failFromOperation = -1;  // 0-based operation number over all copies
    int operationsSoFar = 0;
    QString failure = QStringLiteral("The printer is on fire.");

    std::unique_ptr<LabelJobs> Open() override;
    int EndedJobs() const {
        int ended = 0;
        for (const Job& job : jobs) {
            ended += job.ended ? 1 : 0;
        }
        return ended;
    }
    Log& log() { return log_; }

private:
    Log& log_;
};

class RecordingJobs : public LabelJobs {
public:
    explicit RecordingJobs(RecordingPrinters& printers) : printers_(printers) {}

    const PrintTarget& Target() const override { return printers_.target; }
    void TakePaperSetUp() override {}
    bool Render(const LabelPage& page) override {
        ++printers_.renders;
        page_ = page;
        return true;
    }
    CopySent SendCopy(int copy, int copies) override {
        return Send(copy, copies) ? CopySent::Printed : CopySent::NotPrinted;
    }
    QString Failure() const override { return printers_.failure; }

private:
    bool Send(int copy, int copies) {
        const int number = static_cast<int>(printers_.jobs.size());
        printers_.log() << QStringLiteral("open job %1").arg(number + 1);
        if (number == printers_.refuseOpeningJob) {
            return false;
        }
        printers_.jobs.push_back({QStringLiteral("copy %1 of %2").arg(copy).arg(copies), {}});
        for (const PrintedLine& line : page_) {
            if (!Note(QStringLiteral("face ") + line.face) ||
                !Note(QStringLiteral("size ") + QString::number(line.size)) ||
                !Note(QStringLiteral("bold %1").arg(line.bold)) ||
                !Note(QStringLiteral("italic %1").arg(line.italic)) ||
                !Note(QStringLiteral("underline %1").arg(line.underline)) ||
                !Note(QStringLiteral("colour ") + line.colour.name()) ||
                !Note(QStringLiteral("print [") + line.text + QLatin1Char(']'))) {
                return false;
            }
        }
        const bool ok = Note(QStringLiteral("end page")) && Note(QStringLiteral("end document"));
        printers_.jobs.back().ended = ok;
        return ok;
    }

    bool Note(const QString& operation) {
        const int number = printers_.operationsSoFar++;
        if (printers_.failFromOperation >= 0 && number >= printers_.failFromOperation) {
            printers_.jobs.back().operations << QStringLiteral("FAILED ") + operation;
            return false;
        }
        printers_.jobs.back().operations << operation;
        return true;
    }

    RecordingPrinters& printers_;
    LabelPage page_;
};

inline std::unique_ptr<LabelJobs> RecordingPrinters::Open() {
    ++opened;
    log_ << QStringLiteral("find printer");
    return std::make_unique<RecordingJobs>(*this);
}

}  // namespace tabrino::test
