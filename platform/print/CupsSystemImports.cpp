#include "platform/print/CupsSystemImports.h"

#include <cups/cups.h>

#include <QUrl>
#include <cstring>

#include "platform/print/CupsConnection.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrinterSetupDialog.h"

namespace tabrino {

namespace {

constexpr int kFileNotFound = 2;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

const QString kDriverExtension = QStringLiteral(".drv");

struct DestsFreer {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};

// The port the user is shown: the device URI without a user name or password in it.
QString PortOf(const cups_dest_t& dest) {
    const char* uri = cupsGetOption("device-uri", dest.num_options, dest.options);
    if (uri == nullptr) {
        uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    }
    if (uri == nullptr) {
        return {};
    }
    const QUrl url(QString::fromUtf8(uri));
    if (!url.isValid()) {
        return QString::fromUtf8(uri);
    }
    return url.toString(QUrl::RemoveUserInfo);
}

// What CUPS takes as a queue name: printable, no space, '/', '\\', '?', quote or '#'.
bool IsQueueName(const QString& name) {
    if (name.isEmpty() || name.size() > 127) {
        return false;
    }
    for (const QChar c : name) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\?'\"#").contains(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString DefaultCupsDevice() {
    const CupsConnection http = ConnectToScheduler();
    if (!http) {
        return {};
    }
    // A null name: LPDEST, PRINTER, lpoptions' default, then the scheduler's default.
    const std::unique_ptr<cups_dest_t, DestsFreer> dest(
        cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest || dest->name == nullptr || dest->name[0] == '\0') {
        return {};
    }
    const QString field = CupsSystemImports::DriverFieldFor(QString::fromUtf8(dest->name));
    return field + QLatin1Char(',') + field + QLatin1Char(',') + PortOf(*dest);
}

QByteArray Utf8CutToFit(const QString& text, int maximum) {
    QByteArray utf8 = text.toUtf8();
    if (maximum <= 0) {
        return {};
    }
    if (utf8.size() <= maximum) {
        return utf8;
    }
    qsizetype cut = maximum;
    // Back up over continuation bytes to the start of the character that does not fit.
    while (cut > 0 && (static_cast<unsigned char>(utf8.at(cut)) & 0xC0) == 0x80) {
        --cut;
    }
    utf8.truncate(cut);
    return utf8;
}

QString CupsSystemImports::DriverFieldFor(const QString& queue) {
    QString field = queue;
    field.replace(QLatin1Char('%'), QStringLiteral("%25"));
    field.replace(QLatin1Char(','), QStringLiteral("%2C"));
    return field;
}

QString CupsSystemImports::QueueForDriverField(const QString& driver) {
    const QString queue = QUrl::fromPercentEncoding(driver.toUtf8());
    return IsQueueName(queue) ? queue : QString();
}

int CupsSystemImports::GetProfileString(const QString& section, const QString& key,
                                        const QString& defaultValue, QByteArray& returnBuffer,
                                        int size) {
    if (size <= 0) {
        return 0;
    }
    QString value;
    if (section.compare(QLatin1String("WINDOWS"), Qt::CaseInsensitive) == 0 &&
        key.compare(QLatin1String("DEVICE"), Qt::CaseInsensitive) == 0) {
        value = DefaultCupsDevice();
    }
    if (value.isEmpty()) {
        value = defaultValue;
    }
    const QByteArray text = Utf8CutToFit(value, size - 1);
    if (returnBuffer.size() < size) {
        returnBuffer.resize(size);
    }
    std::memcpy(returnBuffer.data(), text.constData(), static_cast<size_t>(text.size()));
    returnBuffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

int CupsSystemImports::LoadLibrary(const QString& fileName) {
    if (!fileName.endsWith(kDriverExtension, Qt::CaseInsensitive)) {
        return kFileNotFound;
    }
    const QString queue = QueueForDriverField(fileName.chopped(kDriverExtension.size()));
    if (queue.isEmpty()) {
        return kFileNotFound;
    }
    std::optional<PrinterPapers> papers = ReadDriverPapers(queue);
    if (!papers) {
        return kFileNotFound;
    }
    const int module = nextModule_++;
    drivers_.insert(module, Driver{queue, *papers});
    return module;
}

void CupsSystemImports::FreeLibrary(int module) {
    drivers_.remove(module);
}

int CupsSystemImports::agDeviceMode(QWidget* window, int module, const QString& deviceName,
                                    const QString& port) {
    const auto it = drivers_.constFind(module);
    if (it == drivers_.cend()) {
        return -1;
    }
    // A copy: the dialog's event loop may let other code load or free modules meanwhile.
    const Driver driver = *it;  // NOLINT(performance-unnecessary-copy-initialization)
    const PageSetup initial =
        pageSetups_.For(driver.queue).value_or(PrinterSetupDialog::DefaultSetup(driver.papers));
    PrinterSetupDialog dialog(driver.papers, deviceName, port, initial, window);
    if (dialog.exec() != QDialog::Accepted) {
        return kIdCancel;
    }
    pageSetups_.Keep(driver.queue, dialog.Choice());
    return kIdOk;
}

QString CupsSystemImports::agGetStringFromLPSTR(const QByteArray& buffer) {
    return QString::fromUtf8(buffer.constData(), qstrnlen(buffer.constData(), buffer.size()));
}

}  // namespace tabrino
