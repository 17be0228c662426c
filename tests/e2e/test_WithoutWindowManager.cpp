// The built program on X without any window manager, by keys and the pointer.
#include <QtTest>

#include "e2e/DesktopWalkTests.h"

using tabrino::test::Desktop;

class WithoutWindowManagerTest : public tabrino::test::DesktopWalkTests {
    Q_OBJECT
public:
    WithoutWindowManagerTest() : DesktopWalkTests(Desktop::XBare) {}

private slots:
    // The words the About window's picture shows reach a screen reader as the picture's name.
    void theAboutPicturesWordsAreReadOut() {
        tabrino::test::DesktopSession session;
        if (!tabrino::test::ShowAboutWindow(session, Kind())) {
            return;
        }
        QVERIFY(!session
                     .Probe({QStringLiteral("find"), QStringLiteral("image"),
                             QStringLiteral("Thank you for using Tabrino! If you find it useful, "
                                            "please pass it on to your friends and colleagues.")})
                     .isNull());
    }

    // Wayland asked for where no compositor answers, in a session that reaches X: the program
    // comes up on X instead of ending.
    void waylandThatCannotStartFallsBackToX() {
        QProcessEnvironment wayland;
        wayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tabrino-no-compositor"));
        tabrino::test::DesktopSession session;
        if (!tabrino::test::ShowAboutWindow(session, Kind(), wayland)) {
            return;
        }
        // On the X server: the window is there as an X window.
        QVERIFY(
            session
                .OnX(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                .contains(QLatin1String("\"About\"")));
    }
};

QTEST_MAIN(WithoutWindowManagerTest)
// moc's code for the shared base class, whose header is no target's source.
#include "moc_DesktopWalkTests.cpp"  // NOLINT(bugprone-suspicious-include)
#include "test_WithoutWindowManager.moc"
