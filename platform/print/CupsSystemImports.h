#pragma once

#include <cups/cups.h>

#include <QHash>
#include <QString>

#include "platform/SystemImports.h"
#include "platform/print/CupsConnection.h"
#include "platform/print/PrinterPapers.h"

namespace tabrino {

class PageSetups;
class PrinterDescriptions;

// The program's outside functions on a CUPS desktop.
//
// The profile's default printer ("WINDOWS", "DEVICE") is the CUPS default destination, as the
// lp command finds it (LPDEST or PRINTER, then ~/.cups/lpoptions, then the scheduler's own
// default), given as "queue,queue,device-uri": the printer's name, then as the driver field the
// same queue name, which is what a driver load opens, then its device URI as the port, without
// any user name or password it holds (also inside a URI that another backend's URI wraps). A
// comma or percent sign in the queue name is written %2C or %25, so the first two fields never
// hold a comma. The entry is never cut: CUPS names and URIs have no bound of the Windows
// profile's, so the buffer grows to hold it. No default destination gives "" with
// Error::FileNotFound; a scheduler that cannot be reached or does not answer within a few
// seconds gives "" with Error::Timeout, one that refuses with the error for what it said (busy,
// not allowed, an answer that cannot be read...), and LastErrorText in Print Label's words.
//
// A driver module "<queue>.drv" is the queue's destination information (papers, margins,
// default medium, user-defined range) asked of the scheduler: nothing is loaded as code and no
// path from the profile is opened. Handles count up from kFirstModuleHandle; a failed load (a name
// without
// ".drv", an unknown queue) gives 2, the system's "file not found", with Error::FileNotFound, or
// the error of a scheduler that did not answer in time or refused, as for the profile. The set-up
// dialog of a module keeps the user's choice in the PageSetups for its queue, and opens clear of
// its owner window. The queue's description comes from, and stays in, `descriptions`; within a
// print, the printer the print found and holds there is the default printer, and is not asked for
// again.
class CupsSystemImports : public SystemImports {
public:
    CupsSystemImports(PageSetups& pageSetups, PrinterDescriptions& descriptions)
        : pageSetups_(pageSetups), descriptions_(descriptions) {}

    int GetProfileString(const QString& section, const QString& key, const QString& defaultValue,
                         QByteArray& returnBuffer, int size) override;
    int LoadLibrary(const QString& fileName) override;
    void FreeLibrary(int module) override;
    int agDeviceMode(QWidget* window, int module, const QString& deviceName, const QString& port,
                     const SetupInstructions& instructions) override;
    QString agGetStringFromLPSTR(const QByteArray& buffer) override;
    Error LastError() const override { return lastError_; }
    ErrorText LastErrorText() const override { return lastErrorText_; }

    // The driver field for a queue, and the queue a driver field names.
    static QString DriverFieldFor(const QString& queue);
    static QString QueueForDriverField(const QString& driver);

private:
    // Takes `answer` (with what the scheduler said instead, `refusal` and its `message`) as the
    // outcome of the call that ends now.
    void Settle(Answer answer, Refusal refusal = Refusal::NoAnswer, const QByteArray& message = {});

    struct Driver {
        QString queue;
        PrinterPapers papers;
    };

    PageSetups& pageSetups_;
    PrinterDescriptions& descriptions_;
    QHash<int, Driver> drivers_;
    int nextModule_ = kFirstModuleHandle;
    Error lastError_ = Error::None;
    ErrorText lastErrorText_;
};

// What reading the CUPS default destination found.
struct CupsDevice {
    QString device;  // the device string, or "" (see above)
    // NotThere: no default destination; NoAnswer: none could be had of the scheduler.
    Answer answer = Answer::Found;
    // With NoAnswer: what the scheduler said instead, and its own word for it.
    Refusal refusal = Refusal::NoAnswer;
    QByteArray message{};
};
// Found through `descriptions`, which remember it for the driver load that follows; within a
// print, the printer that print holds there, without asking the scheduler again.
CupsDevice DefaultCupsDevice(PrinterDescriptions& descriptions);

// `uri` with every user name and password taken out: its own, and those of URIs nested inside
// it ("beh:/1/3/5/ipp://user:secret@host/q" gives "beh:/1/3/5/ipp://host/q").
QString WithoutUserInfo(const QString& uri);

// Where a destination prints, as it may be shown: its device URI (or, without one, its printer
// URI) with no user name or password left in it at any level.
QString DeviceLocation(const cups_dest_t& dest);

// Where `dest` stands as its queue's location says, trimmed; "" when it has none.
QString GivenLocation(const cups_dest_t& dest);

}  // namespace tabrino
