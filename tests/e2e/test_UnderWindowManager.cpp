// The built program on X with a real window manager (openbox), by keys and the pointer.
#include <QtTest>

#include "e2e/DesktopWalkTests.h"

using tabrino::test::Desktop;

class UnderWindowManagerTest : public tabrino::test::DesktopWalkTests {
    Q_OBJECT
public:
    UnderWindowManagerTest() : DesktopWalkTests(Desktop::XWithWindowManager) {}

private slots:
    // The main window stands in the middle of the screen as the user sees it: its frame with
    // the title bar, not only its inside. The screen is Xvfb's 1024 x 768, without panels.
    void theMainWindowsFrameIsCentredOnTheScreen() {
        tabrino::test::DesktopSession session;
        if (!tabrino::test::OpenMainWindow(session, Kind())) {
            return;
        }
        const QPoint middle(512, 384);
        auto offCentre = [&session, &middle] {
            const QRect frame = session.FrameOnScreen(QStringLiteral("Tabrino"));
            const QPoint centre(frame.x() + frame.width() / 2, frame.y() + frame.height() / 2);
            return frame.isNull() ? 1000 : (centre - middle).manhattanLength();
        };
        QTRY_VERIFY2_WITH_TIMEOUT(
            offCentre() <= 3,
            qPrintable(QStringLiteral("the frame is %1 px off the centre").arg(offCentre())),
            30000);
    }
};

QTEST_MAIN(UnderWindowManagerTest)
// moc's code for the shared base class, whose header is no target's source.
#include "moc_DesktopWalkTests.cpp"  // NOLINT(bugprone-suspicious-include)
#include "test_UnderWindowManager.moc"
