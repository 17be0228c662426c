/*
 * Asks for a user name and password in a modal dialog and hands both back as UTF-8 bytes. Ask
 * picks the owner window, runs the dialog, and copies the two values out only after OK. The
 * password is read once: taking it empties the field, so a second call would give an empty one.
 * The dialog lives on the heap under a guarded pointer, since its owner may delete it while its
 * event loop runs.
 */
#include "platform/print/PasswordDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "platform/PlainButtons.h"
#include "platform/ShownText.h"

namespace tabrino {

PasswordDialog::PasswordDialog(const QString& printer, const QString& server, bool again,
                               const QString& user, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Password for Printing"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    // Both names go into one arg call, which fills the places in a single pass: a server name
    // containing "%2" is not itself replaced by the printer's name.
    auto* why = new QLabel(again ? tr("The printing system (CUPS) at %1 did not accept that user "
                                      "name and password. Try again to print on %2.")
                                       .arg(InertText(server), InertText(printer))
                                 : tr("The printing system (CUPS) at %1 asks who you are before "
                                      "it prints on %2.")
                                       .arg(InertText(server), InertText(printer)),
                           this);
    why->setWordWrap(true);
    why->setTextFormat(Qt::PlainText);
    layout->addWidget(why);
    auto* form = new QFormLayout;
    user_ = new QLineEdit(user, this);
    user_->setObjectName(QStringLiteral("user"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("password"));
    password_->setEchoMode(QLineEdit::Password);
    auto* userLabel = new QLabel(tr("&User name:"), this);
    userLabel->setBuddy(user_);
    auto* passwordLabel = new QLabel(tr("Pass&word:"), this);
    passwordLabel->setBuddy(password_);
    form->addRow(userLabel, user_);
    form->addRow(passwordLabel, password_);
    layout->addLayout(form);
    auto* buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    DropButtonIcons(buttons->buttons());
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The user name is usually right: the password is what is asked for.
    password_->setFocus(Qt::OtherFocusReason);
}

PasswordDialog::~PasswordDialog() {
    // The field still exists here, as child widgets are deleted later, in the base class's
    // destructor.
    password_->clear();
}

QByteArray PasswordDialog::User() const {
    return user_->text().toUtf8();
}

QByteArray PasswordDialog::TakePassword() {
    QString text = password_->text();
    // QString copies share their data, and filling a shared one writes to a new buffer, so the
    // field lets go of its text before the fill. The UTF-8 copy must also come before it, or it
    // would hold only spaces.
    password_->clear();
    QByteArray password = text.toUtf8();
    text.fill(QLatin1Char(' '));
    return password;
}

bool PasswordDialogs::Ask(const QString& printer, const QString& server, bool again,
                          QByteArray& user, QByteArray& password) {
    // Owned by the window the user works in: the one that has just closed (the Print dialog,
    // hidden and about to go) hands over to the window it belonged to.
    QWidget* owner = QApplication::activeWindow();
    // Ends with null when no visible window is left up the chain; the dialog then opens without an
    // owner.
    while (owner != nullptr && !owner->isVisible()) {
        owner = owner->parentWidget() != nullptr ? owner->parentWidget()->window() : nullptr;
    }
    // Should its owner go while it is open, it goes with it, and counts as cancelled.
    const QPointer<PasswordDialog> dialog =
        new PasswordDialog(printer, server, again, QString::fromUtf8(user), owner);
    // The pointer is tested after exec returns, because it may have become null meanwhile.
    const bool given = dialog->exec() == QDialog::Accepted && dialog != nullptr;
    if (given) {
        user = dialog->User();
        password = dialog->TakePassword();
    }
    // Does nothing if the owner has already deleted the dialog.
    delete dialog.data();
    return given;
}

}  // namespace tabrino
