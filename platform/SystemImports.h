#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstring>

class QWidget;

namespace tabrino {

// A buffer's text up to its first NUL (all of it when it holds none), as UTF-8.
inline QString TextUpToNul(const QByteArray& buffer) {
    return QString::fromUtf8(buffer.constData(), qstrnlen(buffer.constData(), buffer.size()));
}

// Puts `value` into `buffer` as UTF-8 with a NUL after it, growing the buffer when it is too
// short for both: a profile entry is never cut, since a device string cut short names another
// printer or none. Returns the count of bytes copied, the NUL left out.
inline int CopyProfileText(const QString& value, QByteArray& buffer) {
    const QByteArray text = value.toUtf8();
    if (buffer.size() <= text.size()) {
        buffer.resize(text.size() + 1);
    }
    std::memcpy(buffer.data(), text.constData(), static_cast<size_t>(text.size()));
    buffer[text.size()] = '\0';
    return static_cast<int>(text.size());
}

// The smallest handle a module load gives; every number below it means the load failed.
inline constexpr int kFirstModuleHandle = 32;

// What a window shows the user to do in a printer's set-up dialog, and where it shows it.
struct SetupInstructions {
    QString text;  // plain text with a line feed between lines; "" for none
    QRect where;   // in the window's own coordinates; null where nothing is shown
};

// The functions the program takes from outside its own code, by the names it binds them with:
// the profile read and the module loader of the system, the printer driver's set-up dialog and
// the cut of a character buffer at its first NUL. Texts in buffers are UTF-8.
class SystemImports {
public:
    // Why the last profile read gave its default value or the last load failed, by the system's
    // own error numbers; past FileNotFound, each is a printing system that did not give what was
    // asked for.
    enum class Error {
        None = 0,          // ERROR_SUCCESS
        FileNotFound = 2,  // ERROR_FILE_NOT_FOUND
        AccessDenied = 5,  // ERROR_ACCESS_DENIED: what stands behind the call did not let it
                           // through (a password it did not take, a user it does not allow)
        InvalidData = 13,  // ERROR_INVALID_DATA: it answered with what cannot be read
        GenFailure = 31,   // ERROR_GEN_FAILURE: it refused for a reason of its own
        SlowAnswer = 121,  // ERROR_SEM_TIMEOUT: it began to answer, but too slowly
        Busy = 170,        // ERROR_BUSY: it is busy for now
        ConnectionRefused = 1225,  // ERROR_CONNECTION_REFUSED: nothing listens where it should
        ConnectionClosed = 1226,   // ERROR_GRACEFUL_DISCONNECT: it closed without answering
        Timeout = 1460,  // ERROR_TIMEOUT: what stands behind the call did not answer in time
    };

    // Why a call failed, in words for the user: what the printing system did, and what the
    // user may do about it ("" where nothing).
    struct ErrorText {
        QString cause;
        QString advice;
    };

    virtual ~SystemImports() = default;

    // Copies the profile entry `key` of `section`, or `defaultValue` when there is none, into
    // `returnBuffer` as CopyProfileText does, or at most size - 1 bytes and a NUL where the
    // profile has that bound; returns the count copied (0 and nothing copied when `size` is not
    // above 0).
    virtual int GetProfileString(const QString& section, const QString& key,
                                 const QString& defaultValue, QByteArray& returnBuffer,
                                 int size) = 0;
    // A handle on the named printer driver module, kFirstModuleHandle or above; a value below it
    // is a failed load (the system's error number).
    virtual int LoadLibrary(const QString& fileName) = 0;
    virtual void FreeLibrary(int module) = 0;
    // The set-up dialog of the driver held in `module` for that device and port, modal to
    // `window`; returns once the user has closed it. `instructions` are what `window` shows the
    // user to do in that dialog: the dialog keeps clear of them where the program places it,
    // and shows them itself where it cannot (the desktop places it, or it fits nowhere else).
    virtual int agDeviceMode(QWidget* window, int module, const QString& deviceName,
                             const QString& port, const SetupInstructions& instructions) = 0;
    // The buffer's text up to its first NUL.
    virtual QString agGetStringFromLPSTR(const QByteArray& buffer) = 0;
    // The error of the last GetProfileString or LoadLibrary; a profile kept in memory always
    // answers.
    virtual Error LastError() const { return Error::None; }
    // LastError() in the words of what stood behind the call; empty where it has none of its own
    // (no error, or a file that is not there).
    virtual ErrorText LastErrorText() const { return {}; }
};

}  // namespace tabrino
