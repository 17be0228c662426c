#pragma once

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLineEdit;

namespace tabrino {

// Asks the user who they are, for a print scheduler that wants to know before it prints.
class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    // Asks for the user name (shown first as `user`) and the password to print on `printer` of
    // the scheduler at `server` with; `again` when the last ones given were not taken. False on
    // Cancel. The password is the caller's to wipe once used.
    virtual bool Ask(const QString& printer, const QString& server, bool again, QByteArray& user,
                     QByteArray& password) = 0;
};

// The dialog that asks: the printer and the scheduler, the user name (editable) and the
// password (never shown), OK and Cancel. Its widgets carry object names ("user", "password",
// "buttons") for the tests.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    PasswordDialog(const QString& printer, const QString& server, bool again, const QString& user,
                   QWidget* parent = nullptr);
    ~PasswordDialog() override;
    PasswordDialog(const PasswordDialog&) = delete;
    PasswordDialog& operator=(const PasswordDialog&) = delete;

    QByteArray User() const;
    // The password typed; the field is emptied as it is taken.
    QByteArray TakePassword();

private:
    QLineEdit* user_ = nullptr;
    QLineEdit* password_ = nullptr;
};

// The password dialog, modal to the window that is active.
class PasswordDialogs : public PasswordPrompt {
public:
    bool Ask(const QString& printer, const QString& server, bool again, QByteArray& user,
             QByteArray& password) override;
};

}  // namespace tabrino
