#pragma once

#include <QString>

namespace tabrino {

class SystemImports;

// The default printer's device string "name,driver,port", read afresh on every call; "" when
// no default printer is set.
QString GetPrinterDevice(SystemImports& imports);

// The fields of a device string, taken as they stand. A string that lacks a comma the field
// needs gives "" for that field (and the whole string as the port when there is no second comma).
QString GetDeviceName(const QString& device);
QString GetDeviceDriver(const QString& device);
QString GetDevicePort(const QString& device);

// True when the string holds at least the two commas that separate the three fields.
bool IsCompleteDevice(const QString& device);

}  // namespace tabrino
