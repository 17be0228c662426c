#include <QScopeGuard>
#include <QTest>

#include "platform/print/CupsConnection.h"
#include "platform/print/CupsDriverDescription.h"
#include "platform/print/CupsLabelJobs.h"
#include "platform/print/CupsSystemImports.h"
#include "platform/print/PageSetups.h"
#include "platform/print/PrintTarget.h"
#include "support/CupsScheduler.h"
#include "support/PrintingDoubles.h"
#include "support/TestEnvironment.h"

using namespace tabrino;

namespace {

// The printer's own paper when nothing was set up, as a print would find it.
QString DefaultPaperOfNextPrint(CupsLabelPrinter& printer) {
    const std::unique_ptr<LabelJobs> jobs = printer.Open();
    return jobs->Target().HasPrinter() ? jobs->Target().medium : QString();
}

// The scheduler dates a printer's changes in whole seconds: once its clock has moved on from
// the queue's last change, a description read now can be told from any change that follows it.
// Waits for that, as the scheduler itself answers it.
void LetTheChangeTimeMoveOn() {
    const bool movedOn = QTest::qWaitFor(
        [] {
            const CupsConnection http = ConnectToScheduler();
            const RequestDeadline deadline(http.get());
            const QueueLookup lookup =
                LookUpQueue(http.get(), test::CupsScheduler::Queue().toUtf8());
            return lookup.answer == Answer::Found && lookup.changedBeforeAnswer;
        },
        30000);
    if (!movedOn) {
        qWarning("the scheduler's clock did not move on from the queue's last change in 30 s");
    }
}

PrintTarget LabelTarget() {
    PrintTarget target;
    target.found = Answer::Found;
    target.pageSize = QPageSize(QSizeF(3, 3), QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return target;
}

LabelPage TwoLines() {
    return {PrintedLine{.text = QStringLiteral("Backup"), .face = QStringLiteral("DejaVu Sans")},
            PrintedLine{.text = QStringLiteral("1 of 2"), .face = QStringLiteral("DejaVu Sans")}};
}

}  // namespace

Q_DECLARE_METATYPE(PrintTarget)
Q_DECLARE_METATYPE(LabelPage)

// What a print keeps of the printer and of the label from one print to the next must never
// stand in for what has changed since.
class TestCupsPrinterDescriptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!cups_.Start()) {
            TABRINO_SKIP_OR_FAIL(cups_.Error());
        }
    }

    void init() { QVERIFY(cups_.ResetDefaultQueue()); }

    void aChangedPrinterIsDescribedAfresh_data() {
        QTest::addColumn<bool>("aSecondLater");
        QTest::newRow("printed at once") << false;
        QTest::newRow("printed a second later") << true;
    }

    // The paper the printer offers by default, changed by its administrator between prints.
    void aChangedPrinterIsDescribedAfresh() {
        LetTheChangeTimeMoveOn();
        PageSetups setups;
        PrinterDescriptions descriptions;
        test::ScriptedPasswords passwords;
        CupsLabelPrinter printer(setups, descriptions, passwords);
        const QString before = DefaultPaperOfNextPrint(printer);
        QCOMPARE(DefaultPaperOfNextPrint(printer), before);
        const QString queue = test::CupsScheduler::Queue();
        const QString other = before.contains(QStringLiteral("legal")) ? QStringLiteral("A4")
                                                                       : QStringLiteral("Legal");
        QVERIFY(!cups_
                     .RunTool(QStringLiteral("lpadmin"),
                              {QStringLiteral("-p"), queue, QStringLiteral("-o"),
                               QStringLiteral("PageSize=") + other})
                     .isNull());
        QFETCH(bool, aSecondLater);
        if (aSecondLater) {
            LetTheChangeTimeMoveOn();
        }
        const QString after = DefaultPaperOfNextPrint(printer);
        QVERIFY2(after != before, qPrintable(before + QStringLiteral(" -> ") + after));
    }

    // Another default printer, and a printer replaced under the same name.
    void anotherPrinterIsNeverTakenForTheLastOne() {
        LetTheChangeTimeMoveOn();
        PageSetups setups;
        PrinterDescriptions descriptions;
        test::ScriptedPasswords passwords;
        CupsLabelPrinter printer(setups, descriptions, passwords);
        QVERIFY(!DefaultPaperOfNextPrint(printer).isEmpty());
        QVERIFY(cups_.AddRawQueue(QStringLiteral("Plain")));
        QVERIFY(cups_.SetDefault(QStringLiteral("Plain")));
        QCOMPARE(printer.Open()->Target().queue, QStringLiteral("Plain"));
        QVERIFY(cups_.DeleteQueue(QStringLiteral("Plain")));
        QVERIFY(cups_.SetDefault(test::CupsScheduler::Queue()));
        LetTheChangeTimeMoveOn();
        const QByteArray queue = test::CupsScheduler::Queue().toUtf8();
        const CupsConnection http = ConnectToScheduler();
        QVERIFY(http != nullptr);
        const RequestDeadline deadline(http.get(), std::chrono::seconds(10));
        const DriverReading driver = descriptions.Describe(http.get(), queue);
        QCOMPARE(driver.answer, Answer::Found);
        QVERIFY(driver.description->papers.sizes.size() > 3);
        // A raw queue names no paper of its own: it is given the three common ones.
        QVERIFY(cups_.DeleteQueue(test::CupsScheduler::Queue()));
        QVERIFY(cups_.AddRawQueue(test::CupsScheduler::Queue()));
        LetTheChangeTimeMoveOn();
        const DriverReading reading = descriptions.Describe(http.get(), queue);
        QCOMPARE(reading.answer, Answer::Found);
        QCOMPARE(reading.description->papers.sizes.size(), 3);
    }

    // While a print is open, its set-up step (the profile read, the driver load) is for the
    // printer the print found, and asks the scheduler nothing: frozen, it would not answer.
    // Once the print is over, the set-up step looks for the default printer again.
    void withinAPrintTheSetUpIsForThePrinterFound() {
        LetTheChangeTimeMoveOn();
        PageSetups setups;
        PrinterDescriptions descriptions;
        test::ScriptedPasswords passwords;
        CupsLabelPrinter printer(setups, descriptions, passwords);
        CupsSystemImports imports(setups, descriptions);
        const QString queue = test::CupsScheduler::Queue();
        const auto device = [&imports] {
            QByteArray buffer(256, '\0');
            imports.GetProfileString(QStringLiteral("windows"), QStringLiteral("device"), QString(),
                                     buffer, static_cast<int>(buffer.size()));
            return imports.agGetStringFromLPSTR(buffer);
        };
        {
            const std::unique_ptr<LabelJobs> jobs = printer.Open();
            QVERIFY(jobs->Target().HasPrinter());
            cups_.Freeze();
            const auto thaw = qScopeGuard([this] { cups_.Thaw(); });
            QVERIFY2(device().startsWith(queue + QLatin1Char(',')), qPrintable(device()));
            QCOMPARE(imports.LastError(), SystemImports::Error::None);
            const int module = imports.LoadLibrary(queue + QStringLiteral(".drv"));
            QVERIFY(module >= 32);
            imports.FreeLibrary(module);
        }
        QVERIFY(cups_.AddRawQueue(QStringLiteral("NextDefault")));
        const auto drop = qScopeGuard([this] { cups_.DeleteQueue(QStringLiteral("NextDefault")); });
        QVERIFY(cups_.SetDefault(QStringLiteral("NextDefault")));
        QVERIFY2(device().startsWith(QStringLiteral("NextDefault,")), qPrintable(device()));
    }

    // The paper set up within a print, after the print found its printer, is the paper the
    // copies carry, whether or not the target was asked for in between.
    void thePaperSetUpWithinAPrintReachesTheCopies() {
        PageSetups setups;
        PrinterDescriptions descriptions;
        test::ScriptedPasswords passwords;
        CupsLabelPrinter printer(setups, descriptions, passwords);
        const std::unique_ptr<LabelJobs> jobs = printer.Open();
        const QString queue = test::CupsScheduler::Queue();
        setups.Keep(queue,
                    {QPageSize(QSizeF(3, 3), QPageSize::Inch, QString(), QPageSize::ExactMatch),
                     QPageLayout::Portrait});
        jobs->TakePaperSetUp();
        const int before = static_cast<int>(cups_.JobFiles().size());
        QVERIFY(jobs->Render(TwoLines()));
        QVERIFY2(jobs->SendCopy(1, 1) == CopySent::Printed, qPrintable(jobs->Failure()));
        QVERIFY(cups_.WaitForJobs(before + 1));
        QCOMPARE(cups_.PdfInfo(cups_.JobFiles().constLast()).value(QStringLiteral("Page size")),
                 QStringLiteral("216 x 216 pts"));
        QCOMPARE(jobs->Target().pageSize.size(QPageSize::Inch), QSizeF(3, 3));
    }

    void aChangedLabelIsRenderedAgain_data() {
        QTest::addColumn<PrintTarget>("before");
        QTest::addColumn<PrintTarget>("target");
        QTest::addColumn<LabelPage>("page");
        LabelPage text = TwoLines();
        text[1].text = QStringLiteral("2 of 2");
        LabelPage colour = TwoLines();
        colour[0].colour = Qt::red;
        LabelPage bold = TwoLines();
        bold[0].bold = true;
        LabelPage size = TwoLines();
        size[1].size = 14;
        LabelPage fewer = TwoLines();
        fewer.removeLast();
        PrintTarget letter = LabelTarget();
        letter.pageSize = QPageSize(QPageSize::Letter);
        PrintTarget landscape = letter;
        landscape.orientation = QPageLayout::Landscape;
        PrintTarget margins = LabelTarget();
        margins.margins = QMarginsF(18, 18, 0, 0);
        QTest::newRow("a line's text") << LabelTarget() << LabelTarget() << text;
        QTest::newRow("a line's colour") << LabelTarget() << LabelTarget() << colour;
        QTest::newRow("a line's style") << LabelTarget() << LabelTarget() << bold;
        QTest::newRow("a line's size") << LabelTarget() << LabelTarget() << size;
        QTest::newRow("a line fewer") << LabelTarget() << LabelTarget() << fewer;
        QTest::newRow("the orientation") << letter << landscape << TwoLines();
        QTest::newRow("the margins") << LabelTarget() << margins << TwoLines();
        QTest::newRow("the paper") << LabelTarget() << letter << TwoLines();
    }

    // The document kept from the last print is the same label on the same paper, or none.
    void aChangedLabelIsRenderedAgain() {
        QFETCH(PrintTarget, before);
        QFETCH(PrintTarget, target);
        QFETCH(LabelPage, page);
        RenderedLabel rendered;
        const QByteArray first = rendered.Pdf(before, TwoLines());
        QVERIFY(!first.isEmpty());
        QCOMPARE(rendered.Pdf(before, TwoLines()), first);
        const QByteArray changed = rendered.Pdf(target, page);
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed != first);
    }

private:
    test::CupsScheduler cups_;
};

QTEST_MAIN(TestCupsPrinterDescriptions)
#include "test_CupsPrinterDescriptions.moc"
