// The built program on X without any window manager, by keys and the pointer.
#include <QtTest>

#include "e2e/DesktopWalk.h"

using tabrino::test::Desktop;

class WithoutWindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { suite_.Start(); }
    void init() { suite_.Init(); }
    void typingAfterPrintLabelGoesIntoTheSelectedLine_data() {
        tabrino::test::DesktopWalkSuite::AddPrintedAndCancelledRows();
    }
    void typingAfterPrintLabelGoesIntoTheSelectedLine() { suite_.Walk(Desktop::XBare); }
    void pasteAndCharacterMapLeaveTheFocusInTheLine() {
        tabrino::test::WalkPasteAndCharacterMap(Desktop::XBare);
    }

    // The words the About window's picture shows reach a screen reader as the picture's name.
    void theAboutPicturesWordsAreReadOut() {
        QString why;
        const QString program = tabrino::test::BuiltProgram(why);
        if (program.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(why);
        }
        const QString missing = tabrino::test::DesktopSession::Missing(Desktop::XBare);
        if (!missing.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(QStringLiteral("needs ") + missing);
        }
        tabrino::test::DesktopSession session;
        if (!session.Start(Desktop::XBare)) {
            TABRINO_SKIP_OR_FAIL(session.Error());
        }
        QVERIFY(session.Launch(program));
        const QStringList aboutAlone{QStringLiteral("About")};
        QTRY_COMPARE_WITH_TIMEOUT(session.Windows(), aboutAlone, 60000);
        QVERIFY(!session
                     .Probe({QStringLiteral("find"), QStringLiteral("image"),
                             QStringLiteral("Thank you for using Tabrino! If you find it useful, "
                                            "please pass it on to your friends and colleagues.")})
                     .isNull());
    }

    // Wayland asked for where no compositor answers, in a session that reaches X: the program
    // comes up on X instead of ending.
    void waylandThatCannotStartFallsBackToX() {
        QString why;
        const QString program = tabrino::test::BuiltProgram(why);
        if (program.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(why);
        }
        const QString missing = tabrino::test::DesktopSession::Missing(Desktop::XBare);
        if (!missing.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(QStringLiteral("needs ") + missing);
        }
        tabrino::test::DesktopSession session;
        if (!session.Start(Desktop::XBare)) {
            TABRINO_SKIP_OR_FAIL(session.Error());
        }
        QProcessEnvironment wayland;
        wayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        wayland.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("tabrino-no-compositor"));
        QVERIFY(session.Launch(program, {}, wayland));
        const QStringList aboutAlone{QStringLiteral("About")};
        QTRY_COMPARE_WITH_TIMEOUT(session.Windows(), aboutAlone, 60000);
        // On the X server: the window is there as an X window.
        QVERIFY(
            session
                .OnX(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")})
                .contains(QLatin1String("\"About\"")));
    }

private:
    tabrino::test::DesktopWalkSuite suite_;
};

QTEST_MAIN(WithoutWindowManagerTest)
#include "test_WithoutWindowManager.moc"
