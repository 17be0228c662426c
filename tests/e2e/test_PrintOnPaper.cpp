// The built program on X with a real window manager (openbox), printing a label set up from the
// keyboard as the red panel says, onto a driverless printer (CUPS's own IPP Everywhere printer
// simulator) whose raster the test reads: the ink where the printer puts it.
#include <QtTest>

#include "e2e/DesktopWalk.h"
#include "support/CupsScheduler.h"
#include "support/EverywherePrinter.h"
#include "support/PaperChecks.h"

using namespace tabrino::test;

class PrintOnPaperTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        if (!cups_.Start()) {
            TABRINO_SKIP_OR_FAIL(cups_.Error());
        }
        if (!printer_.Start(EverywherePrinter::LabelPrinter())) {
            TABRINO_SKIP_OR_FAIL(printer_.Error());
        }
        QVERIFY2(
            cups_.AddQueue(QStringLiteral("Raster"), printer_.Uri(), QStringLiteral("everywhere")),
            qPrintable(cups_.Error()));
        QVERIFY(cups_.SetDefault(QStringLiteral("Raster")));
    }

    // Eight lines typed, Print Label, and in the set-up dialog, by its access keys: Portrait,
    // Paper Size "User Defined Size..." (the list's last), 0.01 inch, Width 300, Length 300,
    // OK; one copy. The printer's page is the 3 x 3 inch label with every line inside its
    // margins.
    void aLabelSetUpByKeysAsThePanelSaysPrintsInsideTheMargins() {
        DesktopSession session;
        if (!OpenMainWindow(session, Desktop::XWithWindowManager)) {
            return;
        }
        AwaitEqual([&session] { return session.FocusedLine(); }, 1);
        for (int line = 1; line <= 8; ++line) {
            session.Type(QStringLiteral("Line %1 WWWW").arg(line));
            session.Keys({QStringLiteral("Tab")});
            AwaitEqual([&session] { return session.FocusedLine(); }, line % 8 + 1);
        }
        const qsizetype documentsBefore = printer_.Documents().size();
        const qsizetype jobsBefore = cups_.JobFiles().size();
        session.Keys({QStringLiteral("ctrl+p")});
        QString setup;
        WaitForDialog(session, setup);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString pattern = QRegularExpression::escape(setup);
        AnswerWindow(session, pattern, QStringLiteral("alt+p"));
        session.Keys({QStringLiteral("alt+z"), QStringLiteral("End"), QStringLiteral("alt+i"),
                      QStringLiteral("alt+w"), QStringLiteral("ctrl+a")});
        session.Type(QStringLiteral("300"));
        session.Keys({QStringLiteral("alt+e"), QStringLiteral("ctrl+a")});
        session.Type(QStringLiteral("300"));
        session.Keys({QStringLiteral("Return")});
        AnswerWindow(session, QStringLiteral("Print"), QStringLiteral("Return"));
        if (QTest::currentTestFailed()) {
            return;
        }
        QVERIFY(cups_.WaitForJobs(static_cast<int>(jobsBefore) + 1, 120000));
        QVERIFY2(printer_.WaitForDocuments(static_cast<int>(documentsBefore) + 1),
                 "the printer received no document");
        constexpr int dpi = EverywherePrinter::kLabelPrinterDpi;
        VerifyEightLinesInsideTheMargins(printer_.Documents().constLast(), QSize(3 * dpi, 3 * dpi));
    }

private:
    CupsScheduler cups_;
    EverywherePrinter printer_;
};

QTEST_MAIN(PrintOnPaperTest)
#include "test_PrintOnPaper.moc"
