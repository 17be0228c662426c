#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/CommonDialog.h"
#include "platform/SystemImports.h"
#include "platform/print/PrinterDevice.h"

namespace tabrino::test {

// One event log shared by the doubles, so a test can read the order of the steps.
using Log = QStringList;

// The system profile and the printer driver: a default printer whose set-up dialog is only
// written down (and, if the test wants, looked around in) before it "closes".
class ScriptedImports : public SystemImports {
public:
    explicit ScriptedImports(Log& log) : log_(log) {}

    QString device = QStringLiteral("Labels,EPSON9,file:///dev/null");
    int setupDialogs = 0;
    std::function<void()> whileSetupDialogIsOpen;

    int GetProfileString(const QString& /*section*/, const QString& /*key*/,
                         const QString& defaultValue, QByteArray& returnBuffer, int size) override {
        const QByteArray text = (device.isEmpty() ? defaultValue : device).toUtf8().left(size - 1);
        returnBuffer = text;
        returnBuffer.append('\0');
        return static_cast<int>(text.size());
    }
    int LoadLibrary(const QString& /*fileName*/) override { return 100; }
    void FreeLibrary(int /*module*/) override {}
    int agDeviceMode(QWidget* /*window*/, int /*module*/, const QString& deviceName,
                     const QString& /*port*/) override {
        ++setupDialogs;
        log_ << QStringLiteral("setup dialog ") + deviceName;
        if (whileSetupDialogIsOpen) {
            whileSetupDialogIsOpen();
        }
        return 1;
    }
    QString agGetStringFromLPSTR(const QByteArray& buffer) override {
        const int nul = static_cast<int>(buffer.indexOf('\0'));
        return QString::fromUtf8(nul < 0 ? buffer : buffer.left(nul));
    }

private:
    Log& log_;
};

// A Print dialog that answers as told in advance.
class ScriptedPrintDialog : public PrintDialog {
public:
    explicit ScriptedPrintDialog(Log& log) : log_(log) {}

    bool confirm = true;
    int copies = 1;
    int runs = 0;
    int lastFlags = -1;
    std::function<void()> whileOpen;

    bool Run(QWidget* /*owner*/, int flags, int& chosen) override {
        ++runs;
        lastFlags = flags;
        log_ << QStringLiteral("print dialog");
        if (whileOpen) {
            whileOpen();
        }
        if (confirm) {
            chosen = copies;
        }
        return confirm;
    }

private:
    Log& log_;
};

// Printers whose jobs are written down operation by operation. A job can be refused at its
// opening, or any operation can fail from a given operation number on (counted over all jobs).
class RecordingPrinters : public PrinterDevices {
public:
    struct Job {
        QStringList operations;
        bool ended = false;  // EndDocument succeeded
    };

    explicit RecordingPrinters(Log& log) : log_(log) {}

    std::vector<Job> jobs;
    int refuseOpeningJob = -1;   // 0-based job number that cannot be opened
    int failFromOperation = -1;  // 0-based operation number over all jobs
    int operationsSoFar = 0;

    std::unique_ptr<PrinterDevice> OpenDefault() override;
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

class RecordingDevice : public PrinterDevice {
public:
    RecordingDevice(RecordingPrinters& printers, size_t job) : printers_(printers), job_(job) {}

    bool SetFontName(const QString& face) override { return Note(QStringLiteral("face ") + face); }
    bool SetFontSize(float points) override {
        return Note(QStringLiteral("size ") + QString::number(points));
    }
    bool SetBold(bool on) override { return Note(QStringLiteral("bold %1").arg(on)); }
    bool SetItalic(bool on) override { return Note(QStringLiteral("italic %1").arg(on)); }
    bool SetUnderline(bool on) override { return Note(QStringLiteral("underline %1").arg(on)); }
    bool SetTextColour(QColor colour) override {
        return Note(QStringLiteral("colour ") + colour.name());
    }
    bool PrintLine(const QString& text) override {
        return Note(QStringLiteral("print [") + text + QLatin1Char(']'));
    }
    bool EndPage() override { return Note(QStringLiteral("end page")); }
    bool EndDocument() override {
        const bool ok = Note(QStringLiteral("end document"));
        printers_.jobs[job_].ended = ok;
        return ok;
    }

private:
    bool Note(const QString& operation) {
        const int number = printers_.operationsSoFar++;
        if (printers_.failFromOperation >= 0 && number >= printers_.failFromOperation) {
            printers_.jobs[job_].operations << QStringLiteral("FAILED ") + operation;
            return false;
        }
        printers_.jobs[job_].operations << operation;
        return true;
    }

    RecordingPrinters& printers_;
    size_t job_;
};

inline std::unique_ptr<PrinterDevice> RecordingPrinters::OpenDefault() {
    const int number = static_cast<int>(jobs.size());
    log_ << QStringLiteral("open job %1").arg(number + 1);
    if (number == refuseOpeningJob) {
        return nullptr;
    }
    jobs.push_back({});
    return std::make_unique<RecordingDevice>(*this, jobs.size() - 1);
}

}  // namespace tabrino::test
