#include "platform/print/CupsSystemImports.h"

#include <cups/cups.h>

#include <QUrl>

#include "platform/KeyboardReturn.h"
#include "platform/print/CupsConnection.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrintTarget.h"
#include "platform/print/PrinterSetupDialog.h"

namespace tabrino {

namespace {

constexpr int kFileNotFound = 2;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr qsizetype kLongestQueueName = 127;

const QString kDriverExtension = QStringLiteral(".drv");

// What CUPS takes as a queue name: printable, no space, '/', '\\', '?', quote or '#', at most
// 127 bytes.
bool IsQueueName(const QString& name) {
    // The limit counts UTF-8 bytes, not characters: 64 two-byte letters make 128 bytes and are
    // refused.
    if (name.isEmpty() || name.toUtf8().size() > kLongestQueueName) {
        return false;
    }
    for (const QChar c : name) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\?'\"#").contains(c)) {
            return false;
        }
    }
    return true;
}

// The system's error code for what the scheduler answered: a default printer or driver that is
// not there is a file not found, no answer a timeout, a refusal the error that names it.
SystemImports::Error ErrorOf(Answer answer, Refusal refusal = Refusal::NoAnswer) {
    using Error = SystemImports::Error;
    switch (answer) {
        case Answer::Found:
            return Error::None;
        case Answer::NotThere:
            return Error::FileNotFound;
        case Answer::NoAnswer:
            break;
    }
    switch (refusal) {
        case Refusal::NeedsPassword:
        case Refusal::NotAllowed:
            return Error::AccessDenied;
        case Refusal::Busy:
            return Error::Busy;
        case Refusal::Unreadable:
            return Error::InvalidData;
        case Refusal::TooSlow:
            return Error::SlowAnswer;
        case Refusal::Closed:
            return Error::ConnectionClosed;
        case Refusal::NotRunning:
            return Error::ConnectionRefused;
        case Refusal::NeedsEncryption:
        case Refusal::TooManyJobs:
        case Refusal::Refused:
        case Refusal::NotSent:
            return Error::GenFailure;
        case Refusal::None:
        case Refusal::NoAnswer:
            break;
    }
    return Error::Timeout;
}

// The name the user knows the printer by: the queue a device name field stands for.
QString ShownName(const QString& deviceName) {
    // A field that does not decode to a valid queue name is shown as it came, so the dialog still
    // has a name to show.
    const QString queue = CupsSystemImports::QueueForDriverField(deviceName);
    return queue.isEmpty() ? deviceName : queue;
}

// The profile's device entry of `queue` at `location`.
QString DeviceEntry(const QByteArray& queue, const QString& location) {
    // The field is escaped, so a comma in the queue name cannot be taken for a separator: queue
    // "a,b" gives "a%2Cb,a%2Cb," and then the location, which is empty when the queue has no URI.
    const QString field = CupsSystemImports::DriverFieldFor(QString::fromUtf8(queue));
    return field + QLatin1Char(',') + field + QLatin1Char(',') + location;
}

}  // namespace

QString WithoutUserInfo(const QString& uri) {
    QString shown = uri;
    static const QString kAuthorityStart = QStringLiteral("://");
    qsizetype from = 0;
    while ((from = shown.indexOf(kAuthorityStart, from)) >= 0) {
        const qsizetype start = from + kAuthorityStart.size();
        qsizetype end = start;
        while (end < shown.size() && !QStringLiteral("/?#").contains(shown.at(end))) {
            ++end;
        }
        // The last '@' before the authority's end counts, so a password that itself contains '@'
        // goes whole. One found before `start` belongs to earlier text and stays.
        const qsizetype at = shown.lastIndexOf(QLatin1Char('@'), end - 1);
        if (at >= start) {
            shown.remove(start, at + 1 - start);
        }
        // Going on from `start`, past this "://", keeps the loop moving and still finds a further
        // URI nested later in the text.
        from = start;
    }
    return shown;
}

CupsDevice DefaultCupsDevice(PrinterDescriptions& descriptions) {
    if (const FoundTarget* held = descriptions.Held()) {
        if (held->target.found == Answer::Found) {
            return {DeviceEntry(held->dest->name, held->target.location)};
        }
        return {QString(), held->target.found};
    }
    Refusal unconnected = Refusal::NoAnswer;
    const CupsConnection http = ConnectToScheduler(&unconnected);
    const RequestDeadline deadline(http.get());
    // Asked even without a connection, so that no earlier answer is taken for this one's.
    const QueueLookup lookup = descriptions.LookUpDefault(http.get());
    if (!http) {
        return {QString(), Answer::NoAnswer, unconnected};
    }
    if (lookup.answer != Answer::Found) {
        Refusal refusal = lookup.refusal;
        const Answer settled = deadline.Settled(lookup.answer, refusal);
        return {QString(), settled, refusal, lookup.message};
    }
    return {DeviceEntry(lookup.dest->name, DeviceLocation(*lookup.dest))};
}

QString CupsSystemImports::DriverFieldFor(const QString& queue) {
    QString field = queue;
    // '%' must be escaped before ',': the other way round, the '%' of a fresh "%2C" would be
    // escaped again to "%252C", which decodes to "%2C" and not to a comma.
    field.replace(QLatin1Char('%'), QStringLiteral("%25"));
    field.replace(QLatin1Char(','), QStringLiteral("%2C"));
    return field;
}

QString CupsSystemImports::QueueForDriverField(const QString& driver) {
    const QString queue = QUrl::fromPercentEncoding(driver.toUtf8());
    // Checked after decoding, so an escaped character is held to the same rules: "a%2Fb" decodes
    // to "a/b" and gives an empty string.
    return IsQueueName(queue) ? queue : QString();
}

void CupsSystemImports::Settle(Answer answer, Refusal refusal, const QByteArray& message) {
    lastError_ = ErrorOf(answer, refusal);
    // Cleared first, so the text of an earlier failure does not outlive it. A missing printer or
    // driver gets an error code but no text.
    lastErrorText_ = {};
    if (lastError_ != Error::None && lastError_ != Error::FileNotFound) {
        lastErrorText_ = {RefusalCause(refusal, message, RefusedRequest::Question),
                          RefusalAdvice(refusal, RefusedRequest::Question)};
    }
}

int CupsSystemImports::GetProfileString(const QString& section, const QString& key,
                                        const QString& defaultValue, QByteArray& returnBuffer,
                                        int size) {
    // Clears what an earlier call left, since reads of other keys never reach the scheduler and
    // count as successes.
    Settle(Answer::Found);
    if (size <= 0) {
        return 0;
    }
    QString value;
    if (section.compare(QLatin1String("WINDOWS"), Qt::CaseInsensitive) == 0 &&
        key.compare(QLatin1String("DEVICE"), Qt::CaseInsensitive) == 0) {
        const CupsDevice device = DefaultCupsDevice(descriptions_);
        value = device.device;
        Settle(device.answer, device.refusal, device.message);
    }
    // The default also stands in when the scheduler failed; only the error settled above tells
    // that case from a plain missing entry.
    if (value.isEmpty()) {
        value = defaultValue;
    }
    return CopyProfileText(value, returnBuffer);
}

int CupsSystemImports::LoadLibrary(const QString& fileName) {
    // Set ahead of the checks, so both early returns leave FileNotFound as the error.
    Settle(Answer::NotThere);
    if (!fileName.endsWith(kDriverExtension, Qt::CaseInsensitive)) {
        return kFileNotFound;
    }
    // Reverses the escaping of the device entry: "a%2Cb.drv" loses its extension and decodes to
    // the queue "a,b".
    const QString queue = QueueForDriverField(fileName.chopped(kDriverExtension.size()));
    if (queue.isEmpty()) {
        return kFileNotFound;
    }
    const DriverReading reading = descriptions_.Ask(queue);
    Settle(reading.answer, reading.refusal, reading.message);
    // Whatever went wrong, the return value is the same; the settled error tells a timeout or
    // refusal from a missing queue. The description may be read only after this check, as it comes
    // only with Found.
    if (reading.answer != Answer::Found) {
        return kFileNotFound;
    }
    const int module = nextModule_++;
    drivers_.insert(module, Driver{queue, reading.description->papers});
    return module;
}

void CupsSystemImports::FreeLibrary(int module) {
    drivers_.remove(module);
}

int CupsSystemImports::agDeviceMode(QWidget* window, int module, const QString& deviceName,
                                    const QString& port, const SetupInstructions& instructions) {
    const auto it = drivers_.constFind(module);
    if (it == drivers_.cend()) {
        return -1;
    }
    // A copy: the dialog's event loop may let other code load or free modules meanwhile.
    const Driver driver = *it;  // NOLINT(performance-unnecessary-copy-initialization)
    const PageSetup initial =
        pageSetups_.For(driver.queue).value_or(PrinterSetupDialog::DefaultSetup(driver.papers));
    PrinterSetupDialog dialog(driver.papers, ShownName(deviceName), WithoutUserInfo(port), initial,
                              window);
    dialog.SetInstructions(instructions);
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    GiveKeyboardBack(window, &dialog);
    if (!confirmed) {
        return kIdCancel;
    }
    pageSetups_.Keep(driver.queue, dialog.Choice());
    return kIdOk;
}

QString CupsSystemImports::agGetStringFromLPSTR(const QByteArray& buffer) {
    return TextUpToNul(buffer);
}

QString DeviceLocation(const cups_dest_t& dest) {
    // The device's own URI is preferred and the queue's address on the scheduler is the fallback;
    // with neither, the location is empty.
    const char* uri = cupsGetOption("device-uri", dest.num_options, dest.options);
    if (uri == nullptr) {
        uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    }
    if (uri == nullptr) {
        return {};
    }
    return WithoutUserInfo(QString::fromUtf8(uri));
}

QString GivenLocation(const cups_dest_t& dest) {
    const char* given = cupsGetOption("printer-location", dest.num_options, dest.options);
    return given != nullptr ? QString::fromUtf8(given).trimmed() : QString();
}

}  // namespace tabrino
