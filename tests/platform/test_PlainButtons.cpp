/*
 * Builds the program's dialogs under an application style that puts an icon on the standard
 * buttons of a QDialogButtonBox, then checks that no button the user would see in such a box
 * carries one. The style is installed before the first case, and one case checks that it takes
 * effect. Three dialogs come from factories in a data table and are inspected without being run.
 * The message box and the font dialog block while open, so a handler registered beforehand reads
 * their buttons and then closes them.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/desktop/MessageBoxes.h"
#include "platform/desktop/QtFontDialog.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PasswordDialog.h"
#include "platform/print/PrinterSetupDialog.h"
#include "support/ModalDialog.h"
#include "support/PrintTargets.h"

using namespace tabrino;

namespace {

// A style like the X11 desktops' that puts a standard icon on every dialog button, so that a
// dialog which keeps them shows it here too, whatever the test platform's own style does.
class IconButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // QDialogButtonBox asks for this hint as it creates a standard button, and fetches
        // standardIcon() only if the answer is not zero.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
    // The same filled pixmap answers every request, so the icon is never null, whichever button
    // asks.
    QIcon standardIcon(StandardPixmap, const QStyleOption*, const QWidget*) const override {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    }
};

PrinterPapers LetterOnly() {
    PrinterPapers papers;
    papers.sizes = {{QStringLiteral("na_letter_8.5x11in"),
                     QStringLiteral("Letter"),
                     QPageSize(QPageSize::Letter),
                     {}}};
    papers.defaultIndex = 0;
    return papers;
}

using MakeDialog = std::function<QDialog*()>;

// The names of the buttons of `dialog` that carry an icon, of those the user can see (an
// embedded chooser's own button box stays hidden, and so are its icons).
QStringList ButtonsWithIcons(const QWidget& dialog) {
    QStringList named;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        // The dialogs from the table are not on screen, so isVisible() would be false for every
        // button and the list always empty; isVisibleTo() tells whether the button would show if
        // the dialog did. Buttons outside a button box are not counted.
        if (qobject_cast<const QDialogButtonBox*>(button->parentWidget()) != nullptr &&
            button->isVisibleTo(&dialog) && !button->icon().isNull()) {
            named << button->text();
        }
    }
    return named;
}

}  // namespace

Q_DECLARE_METATYPE(MakeDialog)

class PlainButtonsTest : public QObject {
    Q_OBJECT
private slots:
    // Icons are set when a button is created, so the style has to be in place before any dialog is
    // made. QApplication takes ownership of it.
    void initTestCase() { QApplication::setStyle(new IconButtonsStyle); }

    void styleGivesDialogButtonsIcons() {
        // Without this the cases below would prove nothing.
        QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QVERIFY(!box.button(QDialogButtonBox::Ok)->icon().isNull());
    }

    void dialogButtonsCarryNoIcon_data() {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<int>("buttons");
        // The explicit MakeDialog is needed because a test row accepts only a value of its
        // column's exact type, not a bare lambda.
        QTest::newRow("printer set-up") << MakeDialog([] {
            const PrinterPapers papers = LetterOnly();
            return new PrinterSetupDialog(papers, QStringLiteral("Labels"), QStringLiteral("usb"),
                                          PrinterSetupDialog::DefaultSetup(papers), nullptr);
        }) << 2;
        QTest::newRow("Print") << MakeDialog([] {
            return new LabelPrintDialog(test::LabelPrinterTarget(), LabelPage{}, kPrintNoSelection,
                                        nullptr);
        }) << 2;
        QTest::newRow("password") << MakeDialog([] {
            return new PasswordDialog(QStringLiteral("Labels"), QStringLiteral("localhost"), false,
                                      QStringLiteral("user"), nullptr);
        }) << 2;
    }

    void dialogButtonsCarryNoIcon() {
        QFETCH(MakeDialog, make);
        QFETCH(int, buttons);
        const std::unique_ptr<QDialog> dialog(make());
        auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
        QVERIFY(box != nullptr);
        // An empty box would also have no icons, so the count is checked first.
        QCOMPARE(box->buttons().size(), buttons);
        QCOMPARE(ButtonsWithIcons(*dialog), QStringList());
        // Still the buttons they were: the accepting one and Cancel.
        const QList<QAbstractButton*> all = box->buttons();
        QVERIFY(std::any_of(all.cbegin(), all.cend(), [box](QAbstractButton* button) {
            return box->buttonRole(button) == QDialogButtonBox::AcceptRole;
        }));
        QVERIFY(box->button(QDialogButtonBox::Cancel) != nullptr);
    }

    void messageBoxButtonCarriesNoIcon() {
        // Starts non-empty so that the last comparison fails if the handler never runs.
        QStringList withIcons{QStringLiteral("not looked at")};
        test::WhenModalOpens<QMessageBox>(QStringLiteral("message"), [&](QMessageBox& box) {
            withIcons = ButtonsWithIcons(box);
            // The click ends the modal loop, which lets Tell() below return.
            box.button(QMessageBox::Ok)->click();
        });
        MessageBoxes().Tell(nullptr, QStringLiteral("Tabrino"), QStringLiteral("A message."));
        QCOMPARE(withIcons, QStringList());
    }

    void fontDialogButtonsCarryNoIcon() {
        QStringList withIcons{QStringLiteral("not looked at")};
        test::WhenModalOpens<QDialog>(QStringLiteral("FontDialog"), [&](QDialog& dialog) {
            withIcons = ButtonsWithIcons(dialog);
            dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        });
        FontChoice choice;
        // The handler presses the cancel button, hence the false result.
        QVERIFY(!QtFontDialog().Run(nullptr, choice, FontDialogFlag::Effects));
        QCOMPARE(withIcons, QStringList());
    }
};

QTEST_MAIN(PlainButtonsTest)
#include "test_PlainButtons.moc"
