#pragma once

#include <QStringList>
#include <cstring>

#include "platform/SystemImports.h"

namespace tabrino::test {

// Answers the profile read with a set device string and the driver load with a set handle,
// and records every call in order.
class ImportsDouble : public SystemImports {
public:
    QString device;       // the profile's "DEVICE" entry
    int nextModule = 40;  // what LoadLibrary returns
    // What LastError gives after a profile read and after a load.
    Error profileError = Error::None;
    Error loadError = Error::None;

    QStringList calls;
    QStringList loaded;
    QList<int> freed;
    struct DeviceModeCall {
        QWidget* window;
        int module;
        QString deviceName;
        QString port;
    };
    QList<DeviceModeCall> dialogs;
    struct ProfileCall {
        QString section, key, defaultValue;
        qsizetype bufferSize;
        int size;
    };
    QList<ProfileCall> profileReads;
    Error lastError = Error::None;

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
    int agDeviceMode(QWidget* window, int module, const QString& deviceName,
                     const QString& port) override {
        calls << QStringLiteral("agDeviceMode");
        dialogs.append({window, module, deviceName, port});
        return 1;
    }
    Error LastError() const override { return lastError; }
    QString agGetStringFromLPSTR(const QByteArray& buffer) override {
        calls << QStringLiteral("agGetStringFromLPSTR");
        return QString::fromUtf8(buffer.constData(), qstrnlen(buffer.constData(), buffer.size()));
    }
};

}  // namespace tabrino::test
