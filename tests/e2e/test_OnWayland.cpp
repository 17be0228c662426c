// The built program on Wayland (weston), by keys that reach it through weston's seat.
#include <QJsonArray>
#include <QtTest>

#include "e2e/DesktopWalkTests.h"

using tabrino::test::Desktop;

// The shared walks run on weston's X11 backend, whose seat takes the keys.
class OnWaylandTest : public tabrino::test::DesktopWalkTests {
    Q_OBJECT
public:
    OnWaylandTest() : DesktopWalkTests(Desktop::WaylandNested) {}

private slots:
    // weston's headless backend has no seat: no key or pointer reaches a client there. The
    // program still comes up on it, its About window's OK works through the accessibility bus,
    // and the main window reads back with its eight empty lines; with them all empty, Print
    // Label (pressed through the accessibility bus) shows its notice instead of printing.
    void onTheHeadlessCompositorTheWindowsComeUpAndReadBack() {
        tabrino::test::DesktopSession session;
        if (!tabrino::test::OpenMainWindow(session, Desktop::WaylandHeadless)) {
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(session.Texts(), QStringList(8, QString()), 30000);
        QVERIFY(!session.Probe({QStringLiteral("press"), QStringLiteral("Print Label")}).isNull());
        QTRY_VERIFY_WITH_TIMEOUT(
            !session.Probe({QStringLiteral("text"), tabrino::test::EmptyLabelNoticeText()})
                 .isNull(),
            30000);
        // A screen reader is told: the notice is an alert, and says what it shows.
        const QJsonArray alerts = session.Probe({QStringLiteral("alerts")}).array();
        QCOMPARE(alerts.size(), 1);
        QCOMPARE(alerts.first().toObject().value(QStringLiteral("name")).toString(),
                 tabrino::test::EmptyLabelNoticeText());
        QCOMPARE(session.Program().state(), QProcess::Running);
    }

    // weston places the set-up dialog itself, wherever it likes, and so perhaps over the red
    // panel: the dialog then says what to set in it, at Print Label and at Exit, and a screen
    // reader hears it as the dialog opens.
    void theSetUpDialogShowsThePanelsInstructionsItself() {
        tabrino::test::DesktopSession session;
        if (!tabrino::test::OpenMainWindow(session, Desktop::WaylandNested)) {
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(session.FocusedLine(), 1, 30000);
        session.Type(QStringLiteral("label"));
        QTRY_COMPARE_WITH_TIMEOUT(session.Texts().value(0), QStringLiteral("label"), 30000);
        // What the dialog named `dialog` describes itself with.
        auto description = [&session](const QString& dialog) {
            return session.Probe({QStringLiteral("text"), dialog})
                .object()
                .value(QStringLiteral("description"))
                .toString();
        };
        const QStringList steps{
            QStringLiteral("ctrl+p"),
            QStringLiteral("SET UP THE PRINTER AS FOLLOWS:\nOrientation: Portrait\n   Paper "
                           "Size: User Defined Size...\nUnit as 0.01 inch\nWidth: 300\n"
                           "Length: 300"),
            QStringLiteral("ctrl+e"),
            QStringLiteral("RESET THE PRINTER TO THE NORMAL CONFIGURATION"),
        };
        for (qsizetype i = 0; i < steps.size(); i += 2) {
            // The keys go once the window has the keyboard focus back.
            QTRY_VERIFY_WITH_TIMEOUT(session.FocusedLine() != 0, 30000);
            session.Keys({steps.at(i)});
            QString setup;
            tabrino::test::WaitForDialog(session, setup);
            if (QTest::currentTestFailed()) {
                return;
            }
            QVERIFY2(setup.contains(QLatin1String(" on ")), qPrintable(setup));
            QTRY_COMPARE_WITH_TIMEOUT(description(setup), steps.at(i + 1), 30000);
            QVERIFY(
                !session.Probe({QStringLiteral("find"), QStringLiteral("label"), steps.at(i + 1)})
                     .isNull());
            session.Keys({QStringLiteral("Escape")});
            if (i == 0) {
                QTRY_VERIFY_WITH_TIMEOUT(session.Windows().contains(QStringLiteral("Print")),
                                         30000);
                session.Keys({QStringLiteral("Escape")});
                QTRY_COMPARE_WITH_TIMEOUT(session.Windows(), QStringList{QStringLiteral("Tabrino")},
                                          30000);
            }
        }
        QVERIFY(session.Program().waitForFinished(30000));
        QCOMPARE(session.Program().exitCode(), 0);
    }
};

QTEST_MAIN(OnWaylandTest)
// moc's code for the shared base class, whose header is no target's source.
#include "moc_DesktopWalkTests.cpp"  // NOLINT(bugprone-suspicious-include)
#include "test_OnWayland.moc"
