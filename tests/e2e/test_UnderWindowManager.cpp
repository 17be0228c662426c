// The built program on X with a real window manager (openbox), by keys and the pointer.
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

#include "e2e/DesktopWalkTests.h"

using tabrino::test::Desktop;
using tabrino::test::DesktopSession;

namespace {

// The showing alerts whose name holds `words`, as a screen reader hears them.
QJsonArray AlertsSaying(const DesktopSession& session, const QString& words) {
    QJsonArray found;
    const QJsonArray alerts = session.Probe({QStringLiteral("alerts")}).array();
    for (const auto& alert : alerts) {
        if (alert.toObject().value(QStringLiteral("name")).toString().contains(words)) {
            found.append(alert);
        }
    }
    return found;
}

// The program up on `desktop` (with `overrides`, on a screen of `screen`), "Disk 1" typed into
// line 1 and Print Label given (Ctrl+P). False when that cannot be done; the test has then
// failed or skipped, saying why.
bool PrintALabel(DesktopSession& session, Desktop desktop,
                 const QProcessEnvironment& overrides = {},
                 const QString& screen = QStringLiteral("1024x768x24")) {
    if (!tabrino::test::OpenMainWindow(session, desktop, overrides, screen)) {
        return false;
    }
    tabrino::test::TypeIntoEmptyLine(session, 1, QStringLiteral("Disk 1"));
    if (QTest::currentTestFailed()) {
        return false;
    }
    session.Keys({QStringLiteral("ctrl+p")});
    return true;
}

}  // namespace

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

    // A4 chosen in the set-up dialog by a slip: the Print dialog says so in a line a screen
    // reader hears as an alert, Alt+S leads back to the set-up dialog, and once the label's
    // size is set there the line is gone and the label prints on a 3 x 3 inch page.
    void thePrintDialogTellsOfAPaperThatIsNotTheLabelsAndLeadsBack() {
        using namespace tabrino::test;
        DesktopSession session;
        const qsizetype jobsBefore = Cups().JobFiles().size();
        if (!PrintALabel(session, Kind())) {
            return;
        }
        QString setup;
        WaitForDialog(session, setup);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString setupName = QRegularExpression::escape(setup);
        // Alt+Z puts the keyboard on the paper list; typing a paper's name chooses it.
        AnswerWindow(session, setupName, QStringLiteral("alt+z"));
        session.Type(QStringLiteral("A4"));
        session.Keys({QStringLiteral("Return")});

        const QString notTheLabels = QStringLiteral("not on the 3 x 3 inch label paper.");
        QVERIFY2(Eventually([&] { return !AlertsSaying(session, notTheLabels).isEmpty(); }),
                 qPrintable(QStringLiteral("no alert; the program shows %1")
                                .arg(session.Windows().join(QStringLiteral(", ")))));
        const QString heard = AlertsSaying(session, notTheLabels)
                                  .at(0)
                                  .toObject()
                                  .value(QStringLiteral("name"))
                                  .toString();
        QCOMPARE(heard,
                 QStringLiteral("This prints each label on an A4 page, not on the 3 x 3 inch "
                                "label paper."));
        AnswerWindow(session, QStringLiteral("Print"), QStringLiteral("alt+s"));

        // Back in the set-up dialog, Print Label not started again: the label's size.
        AnswerWindow(session, setupName, QStringLiteral("alt+z"));
        session.Type(QStringLiteral("User"));
        session.Keys({QStringLiteral("alt+p"), QStringLiteral("alt+i"), QStringLiteral("alt+w"),
                      QStringLiteral("ctrl+a")});
        session.Type(QStringLiteral("300"));
        session.Keys({QStringLiteral("alt+e"), QStringLiteral("ctrl+a")});
        session.Type(QStringLiteral("300"));
        session.Keys({QStringLiteral("Return")});

        const QStringList printDialog{QStringLiteral("Print"), QStringLiteral("Tabrino")};
        AwaitEqual([&session] { return session.Windows(); }, printDialog);
        QVERIFY(Eventually([&] { return AlertsSaying(session, notTheLabels).isEmpty(); }));
        AnswerWindow(session, QStringLiteral("Print"), QStringLiteral("Return"));
        QVERIFY(Cups().WaitForJobs(int(jobsBefore) + 1, 60000));
        QCOMPARE(Cups().PdfInfo(Cups().JobFiles().constLast()).value(QStringLiteral("Page size")),
                 QStringLiteral("216 x 216 pts"));
    }

    // After a print cancelled with no printer at all, Exit has no printer to reset: it ends the
    // program without the reset prompt and without a message about a printer.
    void exitWithoutAPrinterEndsWithoutAWordOfOne() {
        using namespace tabrino::test;
        QVERIFY(Cups().DeleteQueue(CupsScheduler::Queue()));
        DesktopSession session;
        if (!PrintALabel(session, Kind())) {
            return;
        }
        AnswerWindow(session, QStringLiteral("Print"), QStringLiteral("Escape"));
        const QStringList mainAlone{QStringLiteral("Tabrino")};
        AwaitEqual([&session] { return session.Windows(); }, mainAlone);
        QVERIFY(Eventually([&session] { return session.FocusedLine() == 1; }));
        session.Keys({QStringLiteral("ctrl+e")});
        QVERIFY2(session.Program().waitForFinished(60000),
                 qPrintable(QStringLiteral("the program is still there, showing %1")
                                .arg(session.Windows().join(QStringLiteral(", ")))));
        QCOMPARE(session.Program().exitCode(), 0);
    }

    // The set-up dialog leaves the red panel readable at every scale, on the screen of a
    // 1280 x 1024 monitor: its frame, as the window manager draws it, stays off the panel.
    void theSetUpDialogLeavesTheRedPanelReadable_data() {
        QTest::addColumn<QString>("scale");
        QTest::newRow("1 x") << QStringLiteral("1");
        QTest::newRow("1.5 x") << QStringLiteral("1.5");
        QTest::newRow("2 x") << QStringLiteral("2");
    }
    void theSetUpDialogLeavesTheRedPanelReadable() {
        using namespace tabrino::test;
        QFETCH(QString, scale);
        QProcessEnvironment overrides;
        overrides.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
        DesktopSession session;
        if (!PrintALabel(session, Kind(), overrides, QStringLiteral("1280x1024x24"))) {
            return;
        }
        QString setup;
        WaitForDialog(session, setup);
        if (QTest::currentTestFailed()) {
            return;
        }
        const QString setUpFirst = QStringLiteral("SET UP THE PRINTER");
        QVERIFY(Eventually([&] { return !AlertsSaying(session, setUpFirst).isEmpty(); }));
        const QJsonObject panel = AlertsSaying(session, setUpFirst).at(0).toObject();
        // Qt's accessibility bridge gives places in its own scaled pixels; the screen's are
        // that many times finer.
        const double factor = scale.toDouble();
        const QRect panelOnScreen =
            QRectF(panel.value(QStringLiteral("x")).toDouble() * factor,
                   panel.value(QStringLiteral("y")).toDouble() * factor,
                   panel.value(QStringLiteral("width")).toDouble() * factor,
                   panel.value(QStringLiteral("height")).toDouble() * factor)
                .toAlignedRect();
        // Where the window manager has put the dialog, once it has framed it and it stays.
        QRect frame;
        QVERIFY(Eventually([&] {
            const QRect before = session.FrameOnScreen(setup);
            QTest::qWait(300);
            frame = session.FrameOnScreen(setup);
            return !frame.isNull() && frame == before;
        }));
        const QRect mainWindow = session.FrameOnScreen(QStringLiteral("Tabrino"));
        QVERIFY2(!frame.intersects(panelOnScreen),
                 qPrintable(QStringLiteral("dialog %1,%2 %3x%4 over panel %5,%6 %7x%8 "
                                           "(window %9,%10 %11x%12)")
                                .arg(frame.x())
                                .arg(frame.y())
                                .arg(frame.width())
                                .arg(frame.height())
                                .arg(panelOnScreen.x())
                                .arg(panelOnScreen.y())
                                .arg(panelOnScreen.width())
                                .arg(panelOnScreen.height())
                                .arg(mainWindow.x())
                                .arg(mainWindow.y())
                                .arg(mainWindow.width())
                                .arg(mainWindow.height())));
        QVERIFY(QRect(0, 0, 1280, 1024).contains(frame));
        AnswerWindow(session, QRegularExpression::escape(setup), QStringLiteral("Escape"));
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
