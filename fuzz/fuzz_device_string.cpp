// The fields of a device string "name,driver,port" taken apart: they join back to the string,
// the commas stay where they separate, and a string short of commas gives the documented fields.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "printerconfig/DeviceString.h"

namespace {

void CheckDeviceFields(const QString& device) {
    const QString name = tabrino::GetDeviceName(device);
    const QString driver = tabrino::GetDeviceDriver(device);
    const QString port = tabrino::GetDevicePort(device);
    const qsizetype commas = device.count(QLatin1Char(','));

    FUZZ_CHECK(tabrino::IsCompleteDevice(device) == (commas >= 2));
    if (commas >= 2) {
        FUZZ_CHECK(name + QLatin1Char(',') + driver + QLatin1Char(',') + port == device);
        FUZZ_CHECK(!name.contains(QLatin1Char(',')));
        FUZZ_CHECK(!driver.contains(QLatin1Char(',')));
        return;
    }
    // Without a second comma the whole string is the port and there is no driver; the name
    // needs only the first comma.
    FUZZ_CHECK(driver.isEmpty());
    FUZZ_CHECK(port == device);
    if (commas == 1) {
        FUZZ_CHECK(name == device.left(device.indexOf(QLatin1Char(','))));
    } else {
        FUZZ_CHECK(name.isEmpty());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckDeviceFields(tabrino::fuzz::InputAsUtf8(data, size));
    CheckDeviceFields(tabrino::fuzz::InputAsUtf16(data, size));
    return 0;
}
