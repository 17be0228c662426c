#pragma once

#include <QList>
#include <QStringList>
#include <cstring>
#include <functional>

#include "platform/SystemImports.h"

namespace tabrino::test {

// One event log shared by the doubles, so a test can read the order of the steps.
using Log = QStringList;

// The system profile and the printer driver: answers the profile read with a set device string
// and the driver load with a set handle, records every call in order, and has the driver's
// set-up dialog only written down (and, if the test wants, looked around in) before it "closes".
class ImportsDouble : public SystemImports {
public:
    ImportsDouble() = default;
    // Also writes each set-up dialog into `log`, beside the other doubles' steps.
    ImportsDouble(Log& log, QString device) : device(std::move(device)), log_(&log) {}

    QString device;       // the profile's "DEVICE" entry
    int nextModule = 40;  // what LoadLibrary returns
    // What LastError gives after a profile read and after a load.
    Error profileError = Error::None;
    Error loadError = Error::None;
    // Runs while the driver's set-up dialog is "open".
    std::function<void()> whileSetupDialogIsOpen;

    QStringList calls;
    QStringList loaded;
    QList<int> freed;
    struct DeviceModeCall {
        QWidget* window;
        int module;
        QString deviceName;
        QString port;
        SetupInstructions instructions;
    };
    QList<DeviceModeCall> dialogs;
    struct ProfileCall {
        QString section, key, defaultValue;
        qsizetype bufferSize;
        int size;
    };
    QList<ProfileCall> profileReads;
    Error lastError = Error::None;

    // How many times the driver's set-up dialog was shown.
    int SetupDialogs() const { return static_cast<int>(dialogs.size()); }

    int GetProfileString(const QString& section, const QString& key, const QString& defaultValue,
                         QByteArray& returnBuffer, int size) override {
        calls << QStringLiteral("GetProfileString");
        lastError = profileError;
        profileReads.append({section, key, defaultValue, returnBuffer.size(), size});
        const QByteArray text = (device.isEmpty() ? defaultValue : device).toUtf8().left(size - 1);
        std::memcpy(returnBuffer.data(), text.constData(), static_cast<size_t>(text.size()));
        returnBuffer[text.size()] = '\0';
        return static_cast<int>(text.size());
    }
    int LoadLibrary(const QString& fileName) override {
        calls << QStringLiteral("LoadLibrary");
        lastError = loadError;
        loaded << fileName;
        return nextModule;
    }
    void FreeLibrary(int module) override {
        calls << QStringLiteral("FreeLibrary");
        freed << module;
    }
    int agDeviceMode(QWidget* window, int module, const QString& deviceName, const QString& port,
                     const SetupInstructions& instructions) override {
        calls << QStringLiteral("agDeviceMode");
        dialogs.append({window, module, deviceName, port, instructions});
        if (log_ != nullptr) {
            *log_ << QStringLiteral("setup dialog ") + deviceName;
        }
        if (whileSetupDialogIsOpen) {
            whileSetupDialogIsOpen();
        }
        return 1;
    }
    Error LastError() const override { return lastError; }
    QString agGetStringFromLPSTR(const QByteArray& buffer) override {
        calls << QStringLiteral("agGetStringFromLPSTR");
        return TextUpToNul(buffer);
    }

private:
    Log* log_ = nullptr;
};

}  // namespace tabrino::test
