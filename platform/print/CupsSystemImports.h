#pragma once

#include <QHash>
#include <QString>

#include "platform/print/PrinterPapers.h"
#include "platform/SystemImports.h"

namespace tabrino {

class PageSetups;

// The program's outside functions on a CUPS desktop.
//
// The profile's default printer ("WINDOWS", "DEVICE") is the CUPS default destination, as the
// lp command finds it (LPDEST or PRINTER, then ~/.cups/lpoptions, then the scheduler's own
// default), given as "queue,queue,device-uri": the printer's name, then as the driver field the
// same queue name, which is what a driver load opens, then its device URI as the port, without
// any user name or password it may hold. A comma or percent sign in the queue name is written
// %2C or %25, so the first two fields never hold a comma. No default destination, or a
// scheduler that cannot be reached or does not answer within a few seconds, gives "".
//
// A driver module "<queue>.drv" is the queue's driver description (its PPD, fetched from the
// scheduler into a private temporary file, read and deleted at once): nothing is loaded as code
// and no path from the profile is opened. Handles count up from 32; a failed load (a name
// without ".drv", an unknown queue, a queue without a driver) gives 2, the system's "file not
// found". The set-up dialog of a module keeps the user's choice in the PageSetups for its queue.
class CupsSystemImports : public SystemImports {
public:
    explicit CupsSystemImports(PageSetups& pageSetups) : pageSetups_(pageSetups) {}

    int GetProfileString(const QString& section, const QString& key, const QString& defaultValue,
                         QByteArray& returnBuffer, int size) override;
    int LoadLibrary(const QString& fileName) override;
    void FreeLibrary(int module) override;
    int agDeviceMode(QWidget* window, int module, const QString& deviceName,
                     const QString& port) override;
    QString agGetStringFromLPSTR(const QByteArray& buffer) override;

    // The number of modules loaded and not yet freed.
    int LoadedModules() const { return static_cast<int>(drivers_.size()); }

    // The driver field for a queue, and the queue a driver field names.
    static QString DriverFieldFor(const QString& queue);
    static QString QueueForDriverField(const QString& driver);

private:
    struct Driver {
        QString queue;
        PrinterPapers papers;
    };

    PageSetups& pageSetups_;
    QHash<int, Driver> drivers_;
    int nextModule_ = 32;
};

// The CUPS default destination as a device string, or "" (see above).
QString DefaultCupsDevice();

// `text` as UTF-8 in at most `maximum` bytes, cut before a character that does not fit whole.
QByteArray Utf8CutToFit(const QString& text, int maximum);

}  // namespace tabrino
