#include <cups/cups.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <climits>

#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printerconfig/ConfigurePrinter.h"
#include "support/FakeIppServer.h"
#include "support/HeldModules.h"
#include "support/MessagesDouble.h"
#include "support/ModalDialog.h"
#include "support/TestEnvironment.h"
#include "support/TestServices.h"

using namespace tabrino;
using Fake = test::FakeIppServer;

Q_DECLARE_METATYPE(Fake::Behaviour)

namespace {

// What the set-up dialog showed, read as it opened.
struct Seen {
    bool opened = false;
    bool userDefined = false;  // whether a user-defined size was offered
    int papers = 0;
    int widthMinimum = 0;
    int widthMaximum = 0;
};

// When the dialog opens: notes what it shows, then sets 300 x 300 hundredths of an inch where it
// can and presses OK, as the set-up prompt asks. The watch ends with `owner` if no dialog comes.
void WhenTheDialogOpens(Seen& seen, QObject& owner) {
    test::WhenModalOpens<PrinterSetupDialog>(
        {},
        [&seen](PrinterSetupDialog& up) {
            auto* dialog = &up;
            auto* paper = dialog->findChild<QComboBox*>(QStringLiteral("paperSize"));
            auto* width = dialog->findChild<QSpinBox*>(QStringLiteral("width"));
            auto* length = dialog->findChild<QSpinBox*>(QStringLiteral("length"));
            const bool userDefined =
                paper->itemText(paper->count() - 1) == PrinterSetupDialog::UserDefinedSizeText();
            if (!userDefined) {
                seen = {true, false, paper->count(), 0, 0};
                QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"))
                                      ->button(QDialogButtonBox::Ok),
                                  Qt::LeftButton);
                return;
            }
            seen = {true, true, paper->count() - 1, width->minimum(), width->maximum()};
            paper->setCurrentIndex(paper->count() - 1);
            dialog->findChild<QRadioButton*>(QStringLiteral("unitInch"))->setChecked(true);
            for (QSpinBox* box : {width, length}) {
                box->setFocus();
                box->selectAll();
                QTest::keyClicks(box, QStringLiteral("300"));
            }
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttons"))
                                  ->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        },
        test::ModalWait{.owner = &owner, .ifItNeverOpens = test::IfItNeverOpens::Ignore});
}

}  // namespace

// Configure Printer against a scheduler that answers badly: too slowly, or with papers and
// ranges no printer has. The program must give up within its bound and say so, or show what it
// can believe.
class TestCupsHostileAnswers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void answersWithinTheBoundAndShowsSaneValues_data();
    void answersWithinTheBoundAndShowsSaneValues();

private:
    QTemporaryDir home_;
};

void TestCupsHostileAnswers::initTestCase() {
    QVERIFY(home_.isValid());
    test::IsolateFromMachinePrinters(home_.path());
}

void TestCupsHostileAnswers::answersWithinTheBoundAndShowsSaneValues_data() {
    QTest::addColumn<Fake::Behaviour>("behaviour");
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<int>("papers");
    QTest::addColumn<int>("widthMinimum");  // 0.01 inch; 0 when no user-defined size is offered
    QTest::addColumn<int>("widthMaximum");
    QTest::addColumn<QString>("told");  // without a dialog: what the message says

    using Delivery = Fake::Delivery;
    using Target = Fake::Target;
    auto hostile = [](Target target, Delivery delivery) {
        Fake::Behaviour behaviour;
        behaviour.target = target;
        behaviour.delivery = delivery;
        return behaviour;
    };
    // An answer that began and did not come whole in time was too slow; one that never began
    // did not come.
    QTest::newRow("default printer: a stall after part of the answer")
        << hostile(Target::DefaultPrinter, Delivery::StallAfter) << false << 0 << 0 << 0
        << QStringLiteral("answered too slowly");
    QTest::newRow("default printer: one byte every 2 s")
        << hostile(Target::DefaultPrinter, Delivery::Trickle) << false << 0 << 0 << 0
        << QStringLiteral("answered too slowly");
    QTest::newRow("papers: a stall after part of the answer")
        << hostile(Target::DestinationInfo, Delivery::StallAfter) << false << 0 << 0 << 0
        << QStringLiteral("answered too slowly");
    QTest::newRow("papers: one byte every 2 s")
        << hostile(Target::DestinationInfo, Delivery::Trickle) << false << 0 << 0 << 0
        << QStringLiteral("answered too slowly");
    QTest::newRow("default printer: bytes that are not HTTP")
        << hostile(Target::DefaultPrinter, Delivery::NotHttp) << false << 0 << 0 << 0
        << QStringLiteral("cannot be read");
    QTest::newRow("default printer: the connection closed without an answer")
        << hostile(Target::DefaultPrinter, Delivery::Drop) << false << 0 << 0 << 0
        << QStringLiteral("closed the connection without answering");

    QTest::newRow("default printer: an answer without end")
        << hostile(Target::DefaultPrinter, Delivery::Endless) << false << 0 << 0 << 0
        << QStringLiteral("cannot be read");
    QTest::newRow("every answer: busy") << hostile(Target::Every, Delivery::Busy) << false << 0 << 0
                                        << 0 << QStringLiteral("is busy. Try again in a moment.");

    Fake::Behaviour fair;
    QTest::newRow("a fair answer: 1 to 8.5 inches wide")
        << fair << true << 3 << 100 << 850 << QString();
    Fake::Behaviour many = fair;
    many.papers = 10000;
    QTest::newRow("10,000 papers") << many << true << kMostPapers << 100 << 850 << QString();
    Fake::Behaviour widest = fair;
    widest.minimumWidth = widest.minimumLength = INT_MIN;
    widest.maximumWidth = widest.maximumLength = INT_MAX;
    // A range that cannot be right tells nothing of the sizes the printer takes: none is offered.
    QTest::newRow("a range of the most IPP carries, -2^31 to 2^31 - 1")
        << widest << true << 3 << 0 << 0 << QString();
    Fake::Behaviour zero = fair;
    zero.minimumWidth = zero.minimumLength = zero.maximumWidth = zero.maximumLength = 0;
    QTest::newRow("a range of nothing") << zero << true << 3 << 0 << 0 << QString();
    Fake::Behaviour inverted = fair;
    inverted.minimumWidth = inverted.minimumLength = 50000;
    inverted.maximumWidth = inverted.maximumLength = 10000;
    QTest::newRow("an inverted range") << inverted << true << 3 << 0 << 0 << QString();
    Fake::Behaviour sizeless = fair;
    sizeless.extraSizes = {{0, 0}, {-100, 5000}, {INT_MAX, INT_MAX}};
    sizeless.papers = 2;
    QTest::newRow("papers of no size, a negative one and one of 21 km")
        << sizeless << true << 2 << 100 << 850 << QString();
    // A printer lists a size once for each tray that holds it; the user picks a size.
    Fake::Behaviour twoTrays = fair;
    twoTrays.extraSizes = {{10000, 10100}};
    QTest::newRow("one size in two trays") << twoTrays << true << 3 << 100 << 850 << QString();
}

void TestCupsHostileAnswers::answersWithinTheBoundAndShowsSaneValues() {
    QFETCH(Fake::Behaviour, behaviour);
    QFETCH(bool, dialog);
    QFETCH(int, papers);
    QFETCH(int, widthMinimum);
    QFETCH(int, widthMaximum);
    QFETCH(QString, told);
    Fake server;
    QVERIFY(server.Start(behaviour));
    cupsSetServer(server.Address().toUtf8().constData());

    PageSetups setups;
    PrinterDescriptions descriptions;
    CupsSystemImports imports(setups, descriptions);
    test::RecordedMessages messages;
    test::TestServices outside;
    outside.With(imports).With(messages);
    QWidget window;
    window.show();
    Seen seen;
    WhenTheDialogOpens(seen, window);
    QElapsedTimer clock;
    clock.start();
    ConfigurePrinter(&window, outside.Services());
    const qint64 took = clock.elapsed();
    server.Stop();

    qInfo("Configure Printer returned after %lld ms, %d requests", took, server.Requests());
    // Not a measure of speed: what this catches is a wait without end (or of minutes, as a
    // retry on libcups's own connection would make it), well past the few seconds allowed.
    QVERIFY2(took < 20000, qPrintable(QString::number(took)));
    QCOMPARE(test::HeldModules(imports), 0);
    QCOMPARE(seen.opened, dialog);
    if (!dialog) {
        QCOMPARE(messages.told.size(), 1);
        QVERIFY2(messages.told.at(0).text.contains(told), qPrintable(messages.told.at(0).text));
        return;
    }
    QVERIFY(messages.told.isEmpty());
    QCOMPARE(seen.papers, papers);
    QCOMPARE(seen.widthMinimum, widthMinimum);
    QCOMPARE(seen.widthMaximum, widthMaximum);
    QCOMPARE(seen.userDefined, widthMaximum > 0);
    const std::optional<PageSetup> kept = setups.For(Fake::Queue());
    QVERIFY(kept.has_value());
    if (seen.userDefined) {
        QCOMPARE(kept->pageSize.size(QPageSize::Inch), QSizeF(3.0, 3.0));
    } else {
        QVERIFY(kept->pageSize.isValid());
    }
}

QTEST_MAIN(TestCupsHostileAnswers)
#include "test_CupsHostileAnswers.moc"
