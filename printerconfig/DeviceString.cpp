/*
 * Splits a device string at its first two commas, whose positions count from 1. Such a position is
 * also the index from 0 of the character after the comma, so the getters pass it straight to
 * mid().
 */
#include "printerconfig/DeviceString.h"

#include <QByteArray>

#include "platform/SystemImports.h"

namespace tabrino {

namespace {

// Position (from 1) of the first comma at or after `from`, or 0 when there is none.
qsizetype FindComma(const QString& text, qsizetype from) {
    // indexOf gives -1 for no comma, which + 1 turns into 0.
    return text.indexOf(QLatin1Char(','), from - 1) + 1;
}

}  // namespace

QString GetPrinterDevice(SystemImports& imports) {
    QByteArray buffer(128, '\0');
    imports.GetProfileString(QStringLiteral("WINDOWS"), QStringLiteral("DEVICE"), QString(), buffer,
                             127);
    return imports.agGetStringFromLPSTR(buffer);
}

QString GetDeviceName(const QString& device) {
    const qsizetype c1 = FindComma(device, 1);
    if (c1 == 0) {
        return {};
    }
    return device.left(c1 - 1);
}

QString GetDeviceDriver(const QString& device) {
    const qsizetype c1 = FindComma(device, 1);
    if (c1 == 0) {
        return {};
    }
    const qsizetype c2 = FindComma(device, c1 + 1);
    if (c2 == 0) {
        return {};
    }
    // For "Lab,cups,usb" c1 is 4 and c2 is 9, so mid(4, 4) gives "cups".
    return device.mid(c1, c2 - c1 - 1);
}

QString GetDevicePort(const QString& device) {
    const qsizetype c1 = FindComma(device, 1);
    const qsizetype c2 = FindComma(device, c1 + 1);
    if (c2 == 0) {
        return device;
    }
    // Later commas stay in the port: "a,b,c,d" gives "c,d".
    return device.mid(c2);
}

bool IsCompleteDevice(const QString& device) {
    const qsizetype c1 = FindComma(device, 1);
    return c1 != 0 && FindComma(device, c1 + 1) != 0;
}

}  // namespace tabrino
