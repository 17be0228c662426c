// The default printer's device string read from the profile, whatever bytes the profile entry
// holds (invalid UTF-8, NULs, any length): the result is the buffer's text up to its first NUL,
// the read never asks for more than the buffer takes, and nothing outside it is touched.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "FuzzCheck.h"
#include "platform/SystemImports.h"
#include "printerconfig/DeviceString.h"

namespace {

// A profile whose WINDOWS/DEVICE entry is the fuzz input, keeping to the copy contract of
// SystemImports: at most size - 1 bytes, then a NUL.
class ProfileEntryImports : public tabrino::SystemImports {
public:
    explicit ProfileEntryImports(QByteArray entry) : entry_(std::move(entry)) {}

    int GetProfileString(const QString& section, const QString& key, const QString&,
                         QByteArray& returnBuffer, int size) override {
        FUZZ_CHECK(section == QLatin1String("WINDOWS") && key == QLatin1String("DEVICE"));
        // The caller promises a buffer of at least `size` bytes.
        FUZZ_CHECK(size > 0 && returnBuffer.size() >= size);
        const int copied = static_cast<int>(std::min<qsizetype>(entry_.size(), size - 1));
        char* out = returnBuffer.data();
        std::memcpy(out, entry_.constData(), static_cast<size_t>(copied));
        out[copied] = '\0';
        consumed = copied;
        ++reads;
        return copied;
    }
    int LoadLibrary(const QString&) override { return 0; }
    void FreeLibrary(int) override {}
    int agDeviceMode(QWidget*, int, const QString&, const QString&,
                     const tabrino::SetupInstructions&) override {
        return 0;
    }
    QString agGetStringFromLPSTR(const QByteArray& buffer) override {
        const char* text = buffer.constData();
        const auto length = static_cast<qsizetype>(qstrnlen(text, buffer.size()));
        return QString::fromUtf8(text, length);
    }

    int consumed = -1;
    int reads = 0;

private:
    QByteArray entry_;
};

// The entry as the device string is meant to hold it: its first 126 bytes, up to a NUL.
QString ExpectedDevice(const QByteArray& entry) {
    QByteArray kept = entry.left(126);
    const qsizetype nul = kept.indexOf('\0');
    if (nul >= 0) {
        kept.truncate(nul);
    }
    return QString::fromUtf8(kept);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray entry = tabrino::fuzz::InputBytes(data, size);
    ProfileEntryImports imports(entry);

    const QString device = tabrino::GetPrinterDevice(imports);
    FUZZ_CHECK(imports.reads == 1);
    FUZZ_CHECK(imports.consumed >= 0 && imports.consumed <= 126);
    FUZZ_CHECK(device == ExpectedDevice(entry));
    FUZZ_CHECK(!device.contains(QChar(0)));

    // Read afresh on every call, with the same answer for the same profile.
    FUZZ_CHECK(tabrino::GetPrinterDevice(imports) == device);
    FUZZ_CHECK(imports.reads == 2);
    return 0;
}
