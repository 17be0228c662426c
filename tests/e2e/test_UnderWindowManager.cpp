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

    // The instructions window has a caption bar and nothing to make it small or large: it asks
    // the window manager for neither minimise nor maximise (Motif hints), openbox offers no
    // maximise or full screen for it, and since openbox offers minimise for every window
    // whatever it is asked, a minimise leaves the window on the screen. The main window keeps
    // both.
    void theInstructionsWindowCanBeNeitherMinimisedNorMaximised() {
        tabrino::test::DesktopSession session;
        if (!tabrino::test::OpenMainWindow(session, Kind())) {
            return;
        }
        const QString instructions = QStringLiteral("About Tabrino");
        session.Keys({QStringLiteral("alt+o"), QStringLiteral("a")});
        QTRY_VERIFY_WITH_TIMEOUT(!session.FrameOnScreen(instructions).isNull(), 30000);
        // Motif hints: flags (1: the functions are named), functions (8 minimise, 16 maximise).
        const QStringList motif = WindowProperty(session, instructions, "_MOTIF_WM_HINTS")
                                      .section(QLatin1Char('='), 1)
                                      .split(QLatin1Char(','), Qt::SkipEmptyParts);
        QVERIFY2(motif.size() >= 2, qPrintable(motif.join(QLatin1Char(','))));
        QVERIFY((motif.at(0).trimmed().toUInt(nullptr, 0) & 1U) != 0);
        QCOMPARE(motif.at(1).trimmed().toUInt(nullptr, 0) & (8U | 16U), 0U);
        const QString allowed = WindowProperty(session, instructions, "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(allowed.contains(QStringLiteral("_NET_WM_ACTION_MOVE")), qPrintable(allowed));
        QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE")), qPrintable(allowed));
        QVERIFY2(!allowed.contains(QStringLiteral("_NET_WM_ACTION_RESIZE")), qPrintable(allowed));

        const QString hidden = QStringLiteral("_NET_WM_STATE_HIDDEN");
        auto state = [&session, &instructions] {
            return WindowProperty(session, instructions, "_NET_WM_STATE");
        };
        session.OnX(QStringLiteral("xdotool"),
                    {QStringLiteral("windowminimize"), WindowId(session, instructions)});
        // The window manager minimises it, and it comes straight back.
        QTRY_VERIFY2_WITH_TIMEOUT(
            !state().contains(hidden) && !session.FrameOnScreen(instructions).isNull(),
            qPrintable(state()), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(session.ActiveWindows().contains(instructions) ||
                                     session.Windows().contains(instructions),
                                 30000);

        // The main window it stands over is not left minimised behind it either.
        QTRY_VERIFY_WITH_TIMEOUT(
            !WindowProperty(session, QStringLiteral("Tabrino"), "_NET_WM_STATE").contains(hidden) &&
                !session.FrameOnScreen(QStringLiteral("Tabrino")).isNull(),
            30000);

        const QString main =
            WindowProperty(session, QStringLiteral("Tabrino"), "_NET_WM_ALLOWED_ACTIONS");
        QVERIFY2(main.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE")) &&
                     main.contains(QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ")),
                 qPrintable(main));
    }

private:
    // The X window named `name`, as xdotool finds it.
    static QString WindowId(const tabrino::test::DesktopSession& session, const QString& name) {
        return session
            .OnX(QStringLiteral("xdotool"),
                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^%1$").arg(name)})
            .section(QLatin1Char('\n'), 0, 0)
            .trimmed();
    }
    // An X property of the window named `name`, as xprop prints it.
    static QString WindowProperty(const tabrino::test::DesktopSession& session, const QString& name,
                                  const char* property) {
        return session.OnX(QStringLiteral("xprop"), {QStringLiteral("-id"), WindowId(session, name),
                                                     QString::fromLatin1(property)});
    }
};

QTEST_MAIN(UnderWindowManagerTest)
// moc's code for the shared base class, whose header is no target's source.
#include "moc_DesktopWalkTests.cpp"  // NOLINT(bugprone-suspicious-include)
#include "test_UnderWindowManager.moc"
