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
};

QTEST_MAIN(OnWaylandTest)
// moc's code for the shared base class, whose header is no target's source.
#include "moc_DesktopWalkTests.cpp"  // NOLINT(bugprone-suspicious-include)
#include "test_OnWayland.moc"
