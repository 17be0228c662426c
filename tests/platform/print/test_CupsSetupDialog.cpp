#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printerconfig/ConfigurePrinter.h"
#include "support/CupsScheduler.h"
#include "support/HeldModules.h"
#include "support/ModalDialog.h"
#include "support/PrintingDoubles.h"
#include "support/TestEnvironment.h"
#include "support/TestServices.h"

using namespace tabrino;

namespace {

// Waits for the set-up dialog to come up modally, then lets `fill` work on it, as a user would.
void WhenTheDialogOpens(const std::function<void(PrinterSetupDialog&)>& fill) {
    test::WhenModalOpens<PrinterSetupDialog>({}, [fill](PrinterSetupDialog& up) {
        auto* dialog = &up;
        fill(*dialog);
    });
}

template <typename T>
T* Find(QWidget& dialog, const char* name) {
    T* widget = dialog.findChild<T*>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no widget %s in the set-up dialog", name);
    }
    return widget;
}

// A click on the button's indicator: a radio button takes clicks only there and on its text.
void Click(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

void TypeInto(QSpinBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

void Press(QWidget& dialog, QDialogButtonBox::StandardButton which) {
    QTest::mouseClick(Find<QDialogButtonBox>(dialog, "buttons")->button(which), Qt::LeftButton);
}

// The set-up prompt's instructions, done as it words them.
void SetUpForLabels(PrinterSetupDialog& dialog) {
    Click(Find<QRadioButton>(dialog, "portrait"));
    auto* paper = Find<QComboBox>(dialog, "paperSize");
    paper->setCurrentIndex(paper->findText(QStringLiteral("User Defined Size...")));
    Click(Find<QRadioButton>(dialog, "unitInch"));
    TypeInto(Find<QSpinBox>(dialog, "width"), QStringLiteral("300"));
    TypeInto(Find<QSpinBox>(dialog, "length"), QStringLiteral("300"));
    Press(dialog, QDialogButtonBox::Ok);
}

// What Print Label does with the default queue and the set-up kept for it: one copy of a
// one-line label (or of `page`); the target it printed on.
PrintTarget PrintOneLabel(const PageSetups& setups, const LabelPage& page = {PrintedLine{
                                                        .text = QStringLiteral("Tabrino label"),
                                                        .face = QStringLiteral("DejaVu Sans"),
                                                        .size = 12}}) {
    PrinterDescriptions descriptions;
    test::ScriptedPasswords passwords;
    CupsLabelPrinter printer(setups, descriptions, passwords);
    const std::unique_ptr<LabelJobs> jobs = printer.Open();
    if (!jobs->Target().HasPrinter() || !jobs->Render(page) ||
        jobs->SendCopy(1, 1) != CopySent::Printed) {
        return {};
    }
    return jobs->Target();
}

// The top-left corner of the first word poppler reads on the first page of `pdf`, in points from
// the page's top-left corner; (-1, -1) when it reads none.
QPointF FirstWordCorner(const QString& pdf) {
    QProcess poppler;
    poppler.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!poppler.waitForFinished(30000) || poppler.exitCode() != 0) {
        return {-1, -1};
    }
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([-\d.]+)" yMin="([-\d.]+)")re"));
    const QRegularExpressionMatch first =
        word.match(QString::fromUtf8(poppler.readAllStandardOutput()));
    if (!first.hasMatch()) {
        return {-1, -1};
    }
    return {first.captured(1).toDouble(), first.captured(2).toDouble()};
}

}  // namespace

// The printer's set-up dialog, reached through ConfigurePrinter on a private scheduler.
class TestCupsSetupDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void opensOnThePrintersDefault();
    void userDefinedSizeMakesLabelSizedPagesOnThatQueue();
    void cancelKeepsWhatWasThere();
    void reopensOnWhatWasKept();
    void changeOfUnitKeepsTheSize();
    void userDefinedSizeIsOnlyEditableWhenChosen();
    void papersThatCannotBeRightAreMadeSane_data();
    void papersThatCannotBeRightAreMadeSane();
    void opensClearOfItsOwner_data();
    void opensClearOfItsOwner();
    void queuesWithoutAPpdGetTheDialog_data();
    void queuesWithoutAPpdGetTheDialog();
    void labelSizeOnADriverlessQueueReachesTheJob();
    void theLabelStartsInsideThePrintableArea_data();
    void theLabelStartsInsideThePrintableArea();
    void aPrinterWithoutSizesOfItsOwnOffersNone();
    void theNoteComesOnlyWhereTheLabelsSizeCannotBe_data();
    void theNoteComesOnlyWhereTheLabelsSizeCannotBe();
    void titleShowsTheQueueAsItIsNamed_data();
    void titleShowsTheQueueAsItIsNamed();
    void onlyWaylandPlacesTheDialogItself_data();
    void onlyWaylandPlacesTheDialogItself();
    void instructionsGivenAreShownReadably();
    void whereTheProgramPlacesTheDialogItShowsNoInstructions();
    void wordsThatCannotBeKeptInViewAreCarriedByTheDialog_data();
    void wordsThatCannotBeKeptInViewAreCarriedByTheDialog();

private:
    // Opens the set-up dialog of the default printer and reads its title and papers.
    void ReadDialog(QString& title, QStringList& papers);

    void Configure() {
        test::TestServices outside;
        outside.With(imports_);
        ConfigurePrinter(&window_, outside.Services());
    }

    test::CupsScheduler cups_;
    PageSetups setups_;
    PrinterDescriptions descriptions_;
    CupsSystemImports imports_{setups_, descriptions_};
    QWidget window_;
};

void TestCupsSetupDialog::initTestCase() {
    if (!cups_.Start()) {
        TABRINO_SKIP_OR_FAIL(cups_.Error());
    }
    window_.show();
}

void TestCupsSetupDialog::init() {
    setups_ = PageSetups();
}

void TestCupsSetupDialog::opensOnThePrintersDefault() {
    QString title;
    QStringList papers;
    QString current;
    bool portrait = false;
    bool modalToWindow = false;
    WhenTheDialogOpens([&](PrinterSetupDialog& dialog) {
        title = dialog.windowTitle();
        auto* paper = Find<QComboBox>(dialog, "paperSize");
        for (int i = 0; i < paper->count(); ++i) {
            papers << paper->itemText(i);
        }
        current = paper->currentText();
        portrait = Find<QRadioButton>(dialog, "portrait")->isChecked();
        modalToWindow = dialog.parentWidget() == &window_ && dialog.isModal();
        Press(dialog, QDialogButtonBox::Ok);
    });
    Configure();
    QCOMPARE(title, test::CupsScheduler::Queue() + QStringLiteral(" on file:///dev/null"));
    // The driver's papers as the scheduler's destination information gives them, smallest first.
    const QStringList expected{"A4", "Letter / ANSI A", "Legal", "Fan-fold US (14.875 x 11 in)",
                               "User Defined Size..."};
    QVERIFY2(papers == expected, qPrintable(papers.join(QLatin1Char('|'))));
    QCOMPARE(current, QStringLiteral("Letter / ANSI A"));
    QVERIFY(portrait);
    QVERIFY(modalToWindow);
    QCOMPARE(test::HeldModules(imports_), 0);
    // OK on the default keeps it.
    QVERIFY(setups_.For(test::CupsScheduler::Queue()).has_value());
    QVERIFY(setups_.For(test::CupsScheduler::Queue())
                ->pageSize.isEquivalentTo(QPageSize(QPageSize::Letter)));
}

void TestCupsSetupDialog::userDefinedSizeMakesLabelSizedPagesOnThatQueue() {
    const QString queue = test::CupsScheduler::Queue();
    WhenTheDialogOpens(SetUpForLabels);
    Configure();
    QCOMPARE(test::HeldModules(imports_), 0);
    const std::optional<PageSetup> setup = setups_.For(queue);
    QVERIFY(setup.has_value());
    QCOMPARE(setup->orientation, QPageLayout::Portrait);

    // What Print Label does with the default queue and the kept set-up.
    const int jobsBefore = static_cast<int>(cups_.JobFiles().size());
    QCOMPARE(PrintOneLabel(setups_).pageSize.size(QPageSize::Inch), QSizeF(3.0, 3.0));
    QVERIFY(cups_.WaitForJobs(jobsBefore + 1));
    const QString job = cups_.JobFiles().constLast();
    const QMap<QString, QString> info = cups_.PdfInfo(job);
    QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
    QCOMPARE(info.value(QStringLiteral("Page size")), QStringLiteral("216 x 216 pts"));
    QVERIFY(cups_.PdfToText(job).contains(QStringLiteral("Tabrino label")));
    // The driver's filters ran through: the queue did not stop on the job.
    QVERIFY(cups_.RunTool(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue})
                .contains(QStringLiteral("is idle")));
}

void TestCupsSetupDialog::cancelKeepsWhatWasThere() {
    const QString queue = test::CupsScheduler::Queue();
    WhenTheDialogOpens([](PrinterSetupDialog& dialog) {
        auto* paper = Find<QComboBox>(dialog, "paperSize");
        paper->setCurrentIndex(paper->findText(QStringLiteral("A4")));
        Click(Find<QRadioButton>(dialog, "landscape"));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    Configure();
    QVERIFY(!setups_.For(queue).has_value());

    WhenTheDialogOpens(SetUpForLabels);
    Configure();
    WhenTheDialogOpens([](PrinterSetupDialog& dialog) {
        auto* paper = Find<QComboBox>(dialog, "paperSize");
        paper->setCurrentIndex(paper->findText(QStringLiteral("A4")));
        Press(dialog, QDialogButtonBox::Cancel);
    });
    Configure();
    QVERIFY(setups_.For(queue).has_value());
    QCOMPARE(setups_.For(queue)->pageSize.size(QPageSize::Inch), QSizeF(3.0, 3.0));
}

void TestCupsSetupDialog::reopensOnWhatWasKept() {
    WhenTheDialogOpens([](PrinterSetupDialog& dialog) {
        auto* paper = Find<QComboBox>(dialog, "paperSize");
        paper->setCurrentIndex(paper->findText(QStringLiteral("A4")));
        Click(Find<QRadioButton>(dialog, "landscape"));
        Press(dialog, QDialogButtonBox::Ok);
    });
    Configure();
    QString paper;
    bool landscape = false;
    WhenTheDialogOpens([&](PrinterSetupDialog& dialog) {
        paper = Find<QComboBox>(dialog, "paperSize")->currentText();
        landscape = Find<QRadioButton>(dialog, "landscape")->isChecked();
        Press(dialog, QDialogButtonBox::Cancel);
    });
    Configure();
    QCOMPARE(paper, QStringLiteral("A4"));
    QVERIFY(landscape);

    WhenTheDialogOpens(SetUpForLabels);
    Configure();
    QString unitWidthLength;
    WhenTheDialogOpens([&](PrinterSetupDialog& dialog) {
        unitWidthLength = QStringLiteral("%1 %2 %3 %4")
                              .arg(Find<QComboBox>(dialog, "paperSize")->currentText())
                              .arg(Find<QRadioButton>(dialog, "unitInch")->isChecked())
                              .arg(Find<QSpinBox>(dialog, "width")->value())
                              .arg(Find<QSpinBox>(dialog, "length")->value());
        Press(dialog, QDialogButtonBox::Cancel);
    });
    Configure();
    QCOMPARE(unitWidthLength, QStringLiteral("User Defined Size... 1 300 300"));
}

void TestCupsSetupDialog::changeOfUnitKeepsTheSize() {
    PrinterPapers papers;
    papers.sizes.append({"Letter", "US Letter", QPageSize(QPageSize::Letter), {}});
    papers.defaultIndex = 0;
    papers.userDefinedMinimum = QSizeF(36, 36);
    papers.userDefinedMaximum = QSizeF(1080, 86400);
    PrinterSetupDialog dialog(papers, "P", "file:///dev/null",
                              PrinterSetupDialog::DefaultSetup(papers), nullptr);
    auto* paper = Find<QComboBox>(dialog, "paperSize");
    paper->setCurrentIndex(paper->findText(QStringLiteral("User Defined Size...")));
    auto* width = Find<QSpinBox>(dialog, "width");
    auto* length = Find<QSpinBox>(dialog, "length");
    QVERIFY(Find<QRadioButton>(dialog, "unitInch")->isChecked());
    QVERIFY(width->minimum() <= 300 && width->maximum() >= 300);
    QVERIFY(length->minimum() <= 300 && length->maximum() >= 300);
    width->setValue(301);
    length->setValue(300);
    Find<QRadioButton>(dialog, "unitMillimetre")->setChecked(true);
    QCOMPARE(width->value(), 765);  // 7.645 mm
    QCOMPARE(length->value(), 762);
    QCOMPARE(dialog.Choice().pageSize.size(QPageSize::Millimeter), QSizeF(76.5, 76.2));
    Find<QRadioButton>(dialog, "unitInch")->setChecked(true);
    QCOMPARE(width->value(), 301);
    QCOMPARE(length->value(), 300);
    // The driver's range: 36 to 1080 points wide.
    QCOMPARE(width->minimum(), 50);
    QCOMPARE(width->maximum(), 1500);
}

void TestCupsSetupDialog::userDefinedSizeIsOnlyEditableWhenChosen() {
    PrinterPapers papers;
    papers.sizes.append({"A4", "A4", QPageSize(QPageSize::A4), {}});
    papers.defaultIndex = 0;
    papers.userDefinedMinimum = QSizeF(36, 36);
    papers.userDefinedMaximum = QSizeF(1584, 1584);
    PrinterSetupDialog dialog(papers, "P", "lpt", PrinterSetupDialog::DefaultSetup(papers),
                              nullptr);
    auto* group = Find<QGroupBox>(dialog, "userDefinedSize");
    QVERIFY(!group->isEnabled());
    auto* paper = Find<QComboBox>(dialog, "paperSize");
    paper->setCurrentIndex(1);
    QVERIFY(group->isEnabled());
    QCOMPARE(Find<QSpinBox>(dialog, "width")->minimum(), 50);
    QCOMPARE(Find<QSpinBox>(dialog, "width")->maximum(), 2200);
    paper->setCurrentIndex(0);
    QCOMPARE(dialog.Choice().pageSize.size(QPageSize::Millimeter), QSizeF(210, 297));
}

void TestCupsSetupDialog::papersThatCannotBeRightAreMadeSane_data() {
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("offered");  // whether a user-defined size is
    QTest::addColumn<int>("minimum");   // the width field's range, 0.01 inch
    QTest::addColumn<int>("maximum");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("believable: 0.5 to 15 inches") << 36.0 << 1080.0 << true << 50 << 1500;
    // Cut where every size is: 10^6 points.
    QTest::newRow("1e308 alone") << 36.0 << 1e308 << true << 50 << 1388888;
    // A range that cannot be right tells nothing of what the printer takes.
    QTest::newRow("+-1e308") << -1e308 << 1e308 << false << 0 << 0;
    QTest::newRow("infinite") << -inf << inf << false << 0 << 0;
    QTest::newRow("NaN") << nan << nan << false << 0 << 0;
    QTest::newRow("NaN above") << 36.0 << nan << false << 0 << 0;
    QTest::newRow("inverted") << 1080.0 << 36.0 << false << 0 << 0;
    QTest::newRow("tiny and inverted") << 1e-300 << 0.0 << false << 0 << 0;
    QTest::newRow("zero") << 0.0 << 0.0 << false << 0 << 0;
}

// Whatever range a printer reports, the fields get one they can hold and 300 x 300 can be set
// where a user-defined size is offered; nothing is converted to a number it does not fit (the
// sanitizer build aborts on that).
void TestCupsSetupDialog::papersThatCannotBeRightAreMadeSane() {
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, offered);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    PrinterPapers papers;
    // A default of no size, then one of NaN, then a real one.
    papers.sizes.append({"zero", "Zero", QPageSize(QSizeF(0, 0), QPageSize::Point), {}});
    papers.sizes.append(
        {"nan", "NaN", QPageSize(QSizeF(low != low ? low : -1, 100), QPageSize::Point), {}});
    papers.sizes.append({"A4", "A4", QPageSize(QPageSize::A4), QMarginsF(-1, 1e308, 0, 0)});
    papers.defaultIndex = 0;
    papers.userDefinedMinimum = QSizeF(low, low);
    papers.userDefinedMaximum = QSizeF(high, high);
    papers.userDefinedMargins = QMarginsF(high, high, high, high);
    const PrinterPapers sane = SanePapers(papers);
    QCOMPARE(sane.sizes.size(), 1);
    QCOMPARE(sane.defaultIndex, 0);
    QCOMPARE(sane.sizes.at(0).margins, QMarginsF());

    PrinterSetupDialog dialog(papers, "P", "lpt", PrinterSetupDialog::DefaultSetup(sane), nullptr);
    auto* paper = Find<QComboBox>(dialog, "paperSize");
    QCOMPARE(paper->count(), offered ? 2 : 1);
    QCOMPARE(paper->currentText(), QStringLiteral("A4"));
    QCOMPARE(Find<QGroupBox>(dialog, "userDefinedSize")->isVisibleTo(&dialog), offered);
    if (!offered) {
        QCOMPARE(dialog.Choice().pageSize.size(QPageSize::Millimeter), QSizeF(210, 297));
        return;
    }
    paper->setCurrentIndex(1);
    auto* width = Find<QSpinBox>(dialog, "width");
    auto* length = Find<QSpinBox>(dialog, "length");
    QCOMPARE(width->minimum(), minimum);
    QCOMPARE(width->maximum(), maximum);
    TypeInto(width, QStringLiteral("300"));
    TypeInto(length, QStringLiteral("300"));
    QCOMPARE(dialog.Choice().pageSize.size(QPageSize::Inch), QSizeF(3.0, 3.0));
    Find<QRadioButton>(dialog, "unitMillimetre")->setChecked(true);
    QCOMPARE(width->value(), 762);
}

void TestCupsSetupDialog::opensClearOfItsOwner_data() {
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("dialog");
    QTest::addColumn<QPoint>("place");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("room on the right")
        << QRect(100, 100, 500, 400) << QSize(300, 300) << QPoint(600, 100);
    QTest::newRow("room on the left only")
        << QRect(500, 100, 500, 400) << QSize(300, 300) << QPoint(200, 100);
    QTest::newRow("room above only")
        << QRect(0, 350, 1024, 300) << QSize(300, 300) << QPoint(0, 50);
    QTest::newRow("room below only") << QRect(0, 0, 1024, 300) << QSize(300, 300) << QPoint(0, 300);
    // A window that fills the screen: wherever it goes it covers the same, so the first choice,
    // the right-hand side, kept on the screen.
    QTest::newRow("no room") << screen << QSize(300, 300) << QPoint(724, 0);
    // The window to one side and the screen too small beside it: pushed onto the screen,
    // covering as little as it can.
    QTest::newRow("too little room on the right")
        << QRect(0, 0, 900, 768) << QSize(300, 300) << QPoint(724, 0);
}

void TestCupsSetupDialog::opensClearOfItsOwner() {
    QFETCH(QRect, owner);
    QFETCH(QSize, dialog);
    QFETCH(QPoint, place);
    const QRect screen(0, 0, 1024, 768);
    const QPoint placed = PrinterSetupDialog::PlaceClearOf(owner, dialog, screen);
    QCOMPARE(placed, place);
    QVERIFY(screen.contains(QRect(placed, dialog)));
}

void TestCupsSetupDialog::ReadDialog(QString& title, QStringList& papers) {
    WhenTheDialogOpens([&](PrinterSetupDialog& dialog) {
        title = dialog.windowTitle();
        auto* paper = Find<QComboBox>(dialog, "paperSize");
        for (int i = 0; i < paper->count(); ++i) {
            papers << paper->itemText(i);
        }
        Press(dialog, QDialogButtonBox::Cancel);
    });
    Configure();
}

void TestCupsSetupDialog::queuesWithoutAPpdGetTheDialog_data() {
    QTest::addColumn<QString>("queue");
    QTest::newRow("driverless") << "Driverless";
    QTest::newRow("raw") << "Raw";
}

// Queues that have no PPD (driverless ones, raw ones, all of them under CUPS 3) still have
// destination information, so they get the dialog with their papers.
void TestCupsSetupDialog::queuesWithoutAPpdGetTheDialog() {
    QFETCH(QString, queue);
    QVERIFY2(
        queue == QStringLiteral("Raw") ? cups_.AddRawQueue(queue) : cups_.AddDriverlessQueue(queue),
        qPrintable(cups_.Error()));
    QVERIFY(cups_.SetDefault(queue));
    QString title;
    QStringList papers;
    ReadDialog(title, papers);
    QVERIFY(cups_.SetDefault(test::CupsScheduler::Queue()));
    QVERIFY(cups_.DeleteQueue(queue));
    QVERIFY2(title.startsWith(queue + QStringLiteral(" on ")), qPrintable(title));
    QVERIFY2(papers.size() >= 2, qPrintable(papers.join(QLatin1Char('|'))));
    QCOMPARE(papers.constLast(), QStringLiteral("User Defined Size..."));
}

void TestCupsSetupDialog::labelSizeOnADriverlessQueueReachesTheJob() {
    const QString queue = QStringLiteral("Driverless");
    QVERIFY2(cups_.AddDriverlessQueue(queue), qPrintable(cups_.Error()));
    QVERIFY(cups_.SetDefault(queue));
    WhenTheDialogOpens(SetUpForLabels);
    Configure();
    const std::optional<PageSetup> setup = setups_.For(queue);
    QVERIFY(setup.has_value());
    QCOMPARE(setup->pageSize.size(QPageSize::Inch), QSizeF(3.0, 3.0));

    const qsizetype jobsBefore = cups_.JobFiles().size();
    const PrintTarget target = PrintOneLabel(setups_);
    QVERIFY(cups_.SetDefault(test::CupsScheduler::Queue()));
    QCOMPARE(target.queue, queue);
    // The driverless queue keeps the job as it came, and hands it on to the queue it prints on.
    QVERIFY(cups_.WaitForJobs(static_cast<int>(jobsBefore) + 1));
    const QString job = cups_.JobFiles().at(jobsBefore);
    QCOMPARE(cups_.PdfInfo(job).value(QStringLiteral("Page size")),
             QStringLiteral("216 x 216 pts"));
    QVERIFY(cups_.DeleteQueue(queue));
}

void TestCupsSetupDialog::theLabelStartsInsideThePrintableArea_data() {
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("paper");  // "" for the label's own size, as the prompt says
    QTest::addColumn<QString>("pageSize");
    // The dot-matrix drivers cannot print the outer 18 points of a page, and take user-defined
    // sizes from half an inch: 18 + 18 points, which a 3 inch page still leaves room beside.
    for (const char* driver : {"epson9", "epson24"}) {
        const QString ppd = QStringLiteral("drv:///sample.drv/%1.ppd").arg(QLatin1String(driver));
        QTest::addRow("%s, user-defined 300 x 300", driver) << ppd << ""
                                                            << "216 x 216 pts";
        QTest::addRow("%s, A4", driver) << ppd << "A4"
                                        << "595 x 842 pts (A4)";
    }
}

// Set up as the prompt says, or on a paper of the printer's list: the first line's first glyph
// lies in the part of the page the printer can reach.
void TestCupsSetupDialog::theLabelStartsInsideThePrintableArea() {
    QFETCH(QString, driver);
    QFETCH(QString, paper);
    QFETCH(QString, pageSize);
    const QString queue = QStringLiteral("DotMatrix");
    QVERIFY2(cups_.AddQueue(queue, QStringLiteral("file:///dev/null"), driver),
             qPrintable(cups_.Error()));
    QVERIFY(cups_.SetDefault(queue));
    const auto restore = qScopeGuard([this, &queue] {
        cups_.SetDefault(test::CupsScheduler::Queue());
        cups_.DeleteQueue(queue);
    });
    if (paper.isEmpty()) {
        WhenTheDialogOpens(SetUpForLabels);
    } else {
        WhenTheDialogOpens([&paper](PrinterSetupDialog& dialog) {
            Click(Find<QRadioButton>(dialog, "portrait"));
            auto* sizes = Find<QComboBox>(dialog, "paperSize");
            sizes->setCurrentIndex(sizes->findText(paper));
            Press(dialog, QDialogButtonBox::Ok);
        });
    }
    Configure();
    QVERIFY(setups_.For(queue).has_value());

    const int jobsBefore = static_cast<int>(cups_.JobFiles().size());
    const LabelPage page{
        PrintedLine{
            .text = QStringLiteral("First"), .face = QStringLiteral("DejaVu Sans"), .size = 12},
        PrintedLine{
            .text = QStringLiteral("Second"), .face = QStringLiteral("DejaVu Sans"), .size = 12}};
    QCOMPARE(PrintOneLabel(setups_, page).queue, queue);
    QVERIFY(cups_.WaitForJobs(jobsBefore + 1));
    const QString job = cups_.JobFiles().constLast();
    QCOMPARE(cups_.PdfInfo(job).value(QStringLiteral("Page size")), pageSize);
    const QPointF corner = FirstWordCorner(job);
    // The drivers' margin on every side, in points, less what poppler's rounding takes off.
    constexpr double kUnprintable = 18.0 - 0.001;
    QVERIFY2(corner.x() >= kUnprintable && corner.y() >= kUnprintable,
             qPrintable(QStringLiteral("first glyph at %1, %2").arg(corner.x()).arg(corner.y())));
}

// The generic PostScript driver takes no size of the user's: the dialog offers none, says that
// the label cannot have its own size here and on which paper it prints, and a size of the
// user's kept from before does not reach the job.
void TestCupsSetupDialog::aPrinterWithoutSizesOfItsOwnOffersNone() {
    const QString queue = QStringLiteral("PostScript");
    QVERIFY2(cups_.AddQueue(queue, QStringLiteral("file:///dev/null"),
                            QStringLiteral("drv:///sample.drv/generic.ppd")),
             qPrintable(cups_.Error()));
    QVERIFY(cups_.SetDefault(queue));
    const auto restore = qScopeGuard([this, &queue] {
        cups_.SetDefault(test::CupsScheduler::Queue());
        cups_.DeleteQueue(queue);
    });
    setups_.Keep(queue, {QPageSize(QSizeF(3, 3), QPageSize::Inch, QString(), QPageSize::ExactMatch),
                         QPageLayout::Portrait});
    QStringList papers;
    QString current;
    bool fieldsShown = true;
    QStringList notes;
    QStringList described;
    WhenTheDialogOpens([&](PrinterSetupDialog& dialog) {
        auto* paper = Find<QComboBox>(dialog, "paperSize");
        for (int i = 0; i < paper->count(); ++i) {
            papers << paper->itemText(i);
        }
        current = paper->currentText();
        fieldsShown = Find<QGroupBox>(dialog, "userDefinedSize")->isVisible();
        auto* note = Find<QLabel>(dialog, "paperNote");
        const auto read = [&] {
            notes << (note->isVisible() ? note->text() : QString());
            // What a screen reader gets: the line itself, and the paper list's description.
            QAccessibleInterface* line = QAccessible::queryAccessibleInterface(note);
            described << (line != nullptr && line->role() == QAccessible::StaticText
                              ? line->text(QAccessible::Name)
                              : QString())
                      << QAccessible::queryAccessibleInterface(paper)->text(
                             QAccessible::Description);
        };
        read();
        paper->setFocus();
        QTest::keyClick(paper, Qt::Key_Down);
        read();
        Press(dialog, QDialogButtonBox::Cancel);
    });
    Configure();
    QVERIFY2(!papers.isEmpty() && !papers.contains(QStringLiteral("User Defined Size...")),
             qPrintable(papers.join(QLatin1Char('|'))));
    QVERIFY(!fieldsShown);
    // It opens on the driver's default paper, not on the size it cannot take.
    QCOMPARE(current, QStringLiteral("Letter / ANSI A"));
    QCOMPARE(notes.size(), 2);
    const QString said = QStringLiteral(
        "This printer cannot take the label's 3 x 3 inch size. Each label will print on the paper "
        "chosen here: %1.");
    QCOMPARE(notes.at(0), said.arg(current));
    QVERIFY2(notes.at(1) == said.arg(papers.value(papers.indexOf(current) + 1)),
             qPrintable(notes.at(1)));
    QCOMPARE(described, (QStringList{notes.at(0), notes.at(0), notes.at(1), notes.at(1)}));

    const int jobsBefore = static_cast<int>(cups_.JobFiles().size());
    QCOMPARE(PrintOneLabel(setups_).queue, queue);
    QVERIFY(cups_.WaitForJobs(jobsBefore + 1));
    QCOMPARE(cups_.PdfInfo(cups_.JobFiles().constLast()).value(QStringLiteral("Page size")),
             QStringLiteral("612 x 792 pts (letter)"));
}

void TestCupsSetupDialog::theNoteComesOnlyWhereTheLabelsSizeCannotBe_data() {
    QTest::addColumn<double>("smallest");   // of a user-defined size, points; 0 for none
    QTest::addColumn<bool>("labelPaper");   // a 3 x 3 inch paper of the printer's own is listed
    QTest::addColumn<QString>("onLetter");  // the note with Letter chosen
    QTest::addColumn<QString>("onUserDefined");  // with User Defined Size chosen, where offered
    const QString cannot = QStringLiteral("This printer cannot take the label's 3 x 3 inch size.");
    const QString onLetter =
        cannot + QStringLiteral(" Each label will print on the paper chosen here: Letter.");
    QTest::newRow("sizes from 0.5 in") << 36.0 << false << QString() << QString();
    QTest::newRow("sizes from 4 in") << 288.0 << false << onLetter << cannot;
    QTest::newRow("no size of the user's, a 3 x 3 inch paper of its own")
        << 0.0 << true
        << QStringLiteral(
               "This printer has no User Defined Size. For the label's 3 x 3 inch "
               "size it offers its own paper: Label 3 x 3.")
        << QString();
    QTest::newRow("no size of the user's, no 3 x 3 inch paper")
        << 0.0 << false << onLetter << QString();
    QTest::newRow("sizes from 0.5 in and a 3 x 3 inch paper")
        << 36.0 << true << QString() << QString();
}

void TestCupsSetupDialog::theNoteComesOnlyWhereTheLabelsSizeCannotBe() {
    QFETCH(double, smallest);
    QFETCH(bool, labelPaper);
    QFETCH(QString, onLetter);
    QFETCH(QString, onUserDefined);
    PrinterPapers papers;
    papers.sizes.append({"Letter", "Letter", QPageSize(QPageSize::Letter), {}});
    if (labelPaper) {
        papers.sizes.append(
            {"w216h216",
             "Label 3 x 3",
             QPageSize(QSizeF(216, 216), QPageSize::Point, QString(), QPageSize::ExactMatch),
             {}});
    }
    papers.defaultIndex = 0;
    if (smallest > 0) {
        papers.userDefinedMinimum = QSizeF(smallest, smallest);
        papers.userDefinedMaximum = QSizeF(1080, 1080);
    }
    PrinterSetupDialog dialog(papers, "P", "lpt", PrinterSetupDialog::DefaultSetup(papers),
                              nullptr);
    auto* note = Find<QLabel>(dialog, "paperNote");
    const auto shown = [note, &dialog] {
        return note->isVisibleTo(&dialog) ? note->text() : QString();
    };
    QCOMPARE(shown(), onLetter);
    auto* paper = Find<QComboBox>(dialog, "paperSize");
    QCOMPARE(paper->accessibleDescription(), onLetter);
    const int userDefined = paper->findText(QStringLiteral("User Defined Size..."));
    QCOMPARE(userDefined >= 0, smallest > 0);
    if (userDefined >= 0) {
        paper->setCurrentIndex(userDefined);
        QCOMPARE(shown(), onUserDefined);
        QCOMPARE(paper->accessibleDescription(), onUserDefined);
    }
}

void TestCupsSetupDialog::titleShowsTheQueueAsItIsNamed_data() {
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("deviceUri");
    QTest::addColumn<QString>("port");
    QTest::newRow("a comma") << "Com,ma"
                             << "file:///dev/null"
                             << "file:///dev/null";
    QTest::newRow("a percent sign") << "Per%25cent"
                                    << "file:///dev/null"
                                    << "file:///dev/null";
    QTest::newRow("127 bytes, the longest CUPS takes")
        << (QStringLiteral("Labels_") + QString(120, QLatin1Char('x'))) << "file:///dev/null"
        << "file:///dev/null";
    // CUPS keeps the user info of a URI that another backend's URI wraps (checked below), so
    // only the program's own removal keeps the password off the screen.
    QTest::newRow("a password inside a wrapping backend's URI")
        << "Wrapped"
        << "beh:/1/3/5/ipp://user:secret@127.0.0.1:9/printers/q"
        << "beh:/1/3/5/ipp://127.0.0.1:9/printers/q";
    // A desktop that cuts a long title (Wayland's compositors cut it at both ends) must find
    // the name whole ahead of the address, and the address cut to a short length.
    QTest::newRow("a long address, cut in its middle; the longest name whole")
        << (QStringLiteral("Labels_") + QString(120, QLatin1Char('x')))
        << (QStringLiteral("ipp://127.0.0.1:9/printers/") + QString(200, QLatin1Char('q')) +
            QStringLiteral("/end"))
        << (QStringLiteral("ipp://127.0.0.1:9/pr") + QChar(0x2026) + QString(15, QLatin1Char('q')) +
            QStringLiteral("/end"));
}

void TestCupsSetupDialog::titleShowsTheQueueAsItIsNamed() {
    QFETCH(QString, queue);
    QFETCH(QString, deviceUri);
    QFETCH(QString, port);
    QVERIFY2(cups_.AddQueue(queue, deviceUri), qPrintable(cups_.Error()));
    QVERIFY(cups_.SetDefault(queue));
    const QString kept = cups_.DeviceUri(queue);
    QString title;
    QStringList papers;
    ReadDialog(title, papers);
    QVERIFY(cups_.SetDefault(test::CupsScheduler::Queue()));
    QVERIFY(cups_.DeleteQueue(queue));
    QVERIFY2(deviceUri.endsWith(kept) && !kept.isEmpty(), qPrintable(kept));
    QCOMPARE(title, queue + QStringLiteral(" on ") + port);
    QVERIFY(!title.contains(QStringLiteral("secret")));
}

void TestCupsSetupDialog::onlyWaylandPlacesTheDialogItself_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("desktopPlaces");
    QTest::newRow("X") << "xcb" << false;
    QTest::newRow("Wayland") << "wayland" << true;
    QTest::newRow("Wayland with EGL") << "wayland-egl" << true;
    QTest::newRow("Wayland on the X composite extension") << "wayland-xcomposite-egl" << true;
    QTest::newRow("offscreen") << "offscreen" << false;
    QTest::newRow("a name that only begins like it") << "waylandish" << false;
    QTest::newRow("none") << "" << false;
}

void TestCupsSetupDialog::onlyWaylandPlacesTheDialogItself() {
    QFETCH(QString, platform);
    QFETCH(bool, desktopPlaces);
    QCOMPARE(PrinterSetupDialog::DesktopPlacesWindows(platform), desktopPlaces);
}

// The instructions the dialog shows itself: the prompt's words as given, in red as the prompt
// is, with the text readable on it (4.5:1 at least), and told to a screen reader.
void TestCupsSetupDialog::instructionsGivenAreShownReadably() {
    const QString words =
        QStringLiteral("SET UP THE PRINTER AS FOLLOWS:\n   Paper Size: User Defined");
    PrinterPapers papers;
    PrinterSetupDialog dialog(papers, "P", "lpt", PrinterSetupDialog::DefaultSetup(papers),
                              nullptr);
    dialog.ShowInstructions(words);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* label = Find<QLabel>(dialog, "instructions");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), words);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(dialog.accessibleDescription(), words);
    // Above the settings, where the eye starts.
    QVERIFY(label->geometry().bottom() < Find<QComboBox>(dialog, "paperSize")->geometry().top());

    const QImage drawn = label->grab().toImage();
    const QColor ground = drawn.pixelColor(1, 1);
    QCOMPARE(ground, label->palette().color(QPalette::Window));
    const QColor ink = label->palette().color(QPalette::WindowText);
    QVERIFY2(ground.hslHue() == 0 && ground.hslSaturation() == 255 && ground.lightness() >= 64,
             qPrintable(ground.name()));
    auto luminance = [](QColor c) {
        const auto linear = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double contrast = (luminance(ink) + 0.05) / (luminance(ground) + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
    // The text is drawn in that colour.
    bool inked = false;
    for (int y = 0; y < drawn.height() && !inked; ++y) {
        for (int x = 0; x < drawn.width() && !inked; ++x) {
            inked = drawn.pixelColor(x, y) == ink;
        }
    }
    QVERIFY(inked);

    // None given: none shown, nothing described.
    dialog.ShowInstructions(QString());
    QVERIFY(!label->isVisible());
    QVERIFY(dialog.accessibleDescription().isEmpty());
}

// Through Configure Printer on a platform where the program places its windows (here the
// offscreen one): the dialog opens clear of its owner, and the words stay the owner's.
void TestCupsSetupDialog::whereTheProgramPlacesTheDialogItShowsNoInstructions() {
    bool shown = true;
    WhenTheDialogOpens([&shown](PrinterSetupDialog& dialog) {
        shown = Find<QLabel>(dialog, "instructions")->isVisible() ||
                !dialog.accessibleDescription().isEmpty();
        Press(dialog, QDialogButtonBox::Cancel);
    });
    test::TestServices outside;
    outside.With(imports_);
    ConfigurePrinter(&window_, outside.Services(), NoPrinterMessage::Show, [] {
        return SetupInstructions{.text = QStringLiteral("SET UP THE PRINTER AS FOLLOWS:"),
                                 .where = QRect(0, 0, 40, 20)};
    });
    QVERIFY(!shown);
}

void TestCupsSetupDialog::wordsThatCannotBeKeptInViewAreCarriedByTheDialog_data() {
    QTest::addColumn<QRect>("words");  // in the owner, which fills the screen
    QTest::addColumn<bool>("carried");
    QTest::newRow("room below the words") << QRect(0, 0, 400, 60) << false;
    QTest::newRow("room beside the words") << QRect(0, 0, 200, 800) << false;
    QTest::newRow("a band across the middle: no room anywhere") << QRect(0, 200, 800, 400) << true;
}

// An owner window too large for the dialog to stand beside it (a large scale on a small
// screen): the dialog keeps clear of the words the owner shows, above, below or beside them,
// and only where none of that fits does it show the words itself.
void TestCupsSetupDialog::wordsThatCannotBeKeptInViewAreCarriedByTheDialog() {
    QFETCH(QRect, words);
    QFETCH(bool, carried);
    QWidget owner;
    const QRect screen = owner.screen()->availableGeometry();
    QCOMPARE(screen.size(), QSize(800, 800));  // the offscreen platform's screen
    owner.setGeometry(screen);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    PrinterPapers papers;
    PrinterSetupDialog dialog(papers, "P", "lpt", PrinterSetupDialog::DefaultSetup(papers), &owner);
    const QString text = QStringLiteral("SET UP THE PRINTER AS FOLLOWS:\nWidth: 300");
    dialog.SetInstructions({.text = text, .where = words});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Find<QLabel>(dialog, "instructions")->isVisible(), carried);
    if (!carried) {
        const QRect onScreen(owner.mapToGlobal(words.topLeft()), words.size());
        QVERIFY(!dialog.frameGeometry().intersects(onScreen));
        QVERIFY(screen.contains(dialog.frameGeometry()));
    }
}

QTEST_MAIN(TestCupsSetupDialog)
#include "test_CupsSetupDialog.moc"
