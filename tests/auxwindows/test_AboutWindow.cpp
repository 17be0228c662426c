/*
 * Checks the About window: its opening position, its look and accessible texts, the timer that
 * swaps its two small frames, and what happens when it closes. Each test builds a fresh window,
 * usually calls Open(), and reads elements, canvas, timer and OK button through the tabrino::test
 * helpers. The animation is tested both by firing ticks by hand on a held timer and by letting the
 * real timer run. A window that gets closed is made on the heap and watched by a QPointer, because
 * it deletes itself once events are handled; windows on the stack are not closed by their tests.
 */
#include <QAccessible>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "auxwindows/AboutWindow.h"
#include "auxwindows/AboutWindowDefinition.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/Screen.h"
#include "platform/form/Twips.h"
#include "support/AboutTimer.h"
#include "support/AuxWindowParts.h"
#include "support/HandleChecks.h"

using namespace tabrino;

namespace {

// The timer's intervals as the system gives them, written here rather than taken from the
// program's constants, so that a changed constant fails the suite.
constexpr int kCreationMs = 2000;
constexpr int kImage2InFrontMs = 800;

// The picture painted on top in the middle of Image1's square.
const DrawnElement* FrontPictureOverImage1(const AboutWindow& window) {
    // PixelRect() is in pixels while TopmostAt() takes twips, so the centre is scaled back up
    // before the lookup.
    const DrawnElement& image1 = test::ElementsOf(window).stripFrame1;
    return test::CanvasOf(window).TopmostAt(image1.PixelRect().center() * kTwipsPerPixel);
}

// Index of the element in the front-to-back order, found by address: 0 is the frontmost and a
// larger number lies further back. An element that is not on the canvas gives -1.
int StackPosition(const AboutWindow& window, const DrawnElement& element) {
    const auto order = test::CanvasOf(window).FrontToBack();
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == &element) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An About window opened as the program opens it, with its timer held so the test drives it.
struct OpenedAbout {
    OpenedAbout() {
        window = new AboutWindow;
        window->Open();
        // Stopping a QTimer keeps its interval, so tests can still compare it, and no real tick
        // can slip in between two fired by hand.
        test::AnimationTimerOf(*window).stop();
    }
    // A failed QCOMPARE returns from the test at once, so the cleanup sits in the destructor. If
    // the window is already gone, the QPointer is null and the delete does nothing.
    ~OpenedAbout() { delete window.data(); }
    QPointer<AboutWindow> window;
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// test of the same name.
class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void handlesAreTheTableElements();
    void makerBoxHasFourLinesSeparatedByCr();
    void openingStepsPlaceTheWindowAndTheFrames();
    void openingCentresOnAnyScreen_data();
    void openingCentresOnAnyScreen();
    void windowIsAFramelessMaroonPanel();
    void assistiveTechnologyFindsADialogWithItsTexts();
    void ticksAlternateTheFrames();
    void timerDrivesTheFirstTick();
    void okClosesWithHourglassAndAsksForTheMainWindow_data();
    void okClosesWithHourglassAndAsksForTheMainWindow();
    void closingOtherwiseDoesNotAskForTheMainWindow();
    void programKeepsRunningWhileOkHandsOver();
};

// Pairs the address of each element with the name expected for it. HandleFault answers with an
// empty string when all is well; otherwise its text becomes the failure message.
void AboutWindowTest::handlesAreTheTableElements() {
    AboutWindow window;
    const AboutWindowElements& e = test::ElementsOf(window);
    const QString fault = test::HandleFault(test::CanvasOf(window), nullptr,
                                            {{&e.Command1, "Command1"},
                                             {&e.productName, "Label1"},
                                             {&e.makerBox, "Label2"},
                                             {&e.makerFrame, "Shape1"},
                                             {&e.picture, "Image3"},
                                             {&e.stripFrame1, "Image1"},
                                             {&e.stripFrame2, "Image2"}});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(window.objectName(), QStringLiteral("About"));
}

void AboutWindowTest::makerBoxHasFourLinesSeparatedByCr() {
    const QString text = MakerBoxText();
    QVERIFY(!text.contains(QChar(10)));
    QVERIFY(!text.endsWith(QChar(13)));
    // Four pieces mean exactly three CRs. Two CRs in a row would give an empty piece, which the
    // loop below rejects.
    const QStringList lines = text.split(QChar(13));
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], QStringLiteral("By"));
    for (const QString& line : lines) {
        QVERIFY(!line.isEmpty());
    }
    QVERIFY(text.contains(QStringLiteral("Tabrino")));
}

void AboutWindowTest::openingStepsPlaceTheWindowAndTheFrames() {
    AboutWindow window;
    const AboutWindowElements& e = test::ElementsOf(window);
    // As created: the maker box is empty and Image2 stands apart, behind Image1's square.
    QVERIFY(e.makerBox.Caption().isEmpty());
    // These are twips, as are the window's 5430 by 5310 below. They differ from Image1's place, so
    // the comparisons after Open() prove that the frame was moved.
    QCOMPARE(e.stripFrame2.Left(), 4335);
    QCOMPARE(e.stripFrame2.Top(), 4740);
    QCOMPARE(test::AnimationTimerOf(window).interval(), kCreationMs);
    QVERIFY(!test::AnimationTimerOf(window).isActive());

    window.Open();
    QVERIFY(window.isVisible());
    QCOMPARE(window.pos(), TwipsToPixels(CentredPosition(ScreenSizeTwips(), {5430, 5310})));
    QCOMPARE(e.makerBox.Caption(), MakerBoxText());
    QCOMPARE(e.stripFrame2.Left(), e.stripFrame1.Left());
    QCOMPARE(e.stripFrame2.Top(), e.stripFrame1.Top());
    // Equal Left and Top say nothing about size; equal pixel rectangles show that the two frames
    // cover each other exactly, so that swapping them reads as animation in one spot.
    QCOMPARE(e.stripFrame2.PixelRect(), e.stripFrame1.PixelRect());
    QCOMPARE(StackPosition(window, e.stripFrame1), 0);
    QCOMPARE(FrontPictureOverImage1(window), &e.stripFrame1);
    QVERIFY(test::AnimationTimerOf(window).isActive());
    QCOMPARE(test::AnimationTimerOf(window).interval(), kCreationMs);
}

// The small screen is less than the window's 5430 by 5310 twips in both directions, the case where
// centring has no room to spare.
void AboutWindowTest::openingCentresOnAnyScreen_data() {
    QTest::addColumn<QSize>("screenTwips");
    QTest::newRow("large screen") << QSize(19200, 14400);
    QTest::newRow("small screen") << QSize(4000, 3000);
}

void AboutWindowTest::openingCentresOnAnyScreen() {
    QFETCH(QSize, screenTwips);
    AboutWindow window;
    // Passing the screen size in makes the result independent of the monitor the suite runs on.
    window.Open(screenTwips);
    QCOMPARE(window.pos(), TwipsToPixels(CentredPosition(screenTwips, {5430, 5310})));
}

void AboutWindowTest::windowIsAFramelessMaroonPanel() {
    AboutWindow window;
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(window.isWindow());
    QCOMPARE(window.size(), TwipsToPixels(QSize(5430, 5310)));
    QCOMPARE(window.windowTitle(), QStringLiteral("About"));
    // The ground of the panel is maroon where no element lies, between the title and the box.
    const QImage image = window.grab().toImage();
    // grab() paints the window without showing it, so Open() is not needed here. The sample point
    // is 200 twips in from the top left; an element laid over it would break this check.
    QCOMPARE(QColor(image.pixel(TwipsToPixels(QPoint(200, 200)))), QColor(128, 0, 0));
    QCOMPARE(test::ElementsOf(window).productName.Caption(), QStringLiteral("Tabrino"));
    QCOMPARE(test::OkButtonOf(window).text(), QStringLiteral("OK"));
}

void AboutWindowTest::assistiveTechnologyFindsADialogWithItsTexts() {
    OpenedAbout about;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(about.window.data());
    QVERIFY(window != nullptr);
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("About"));
    QStringList texts;
    QStringList buttons;
    // Walks the accessible tree breadth first: the front entry is taken off and its children are
    // queued at the back, until nothing is left.
    QList<QAccessibleInterface*> pending{window};
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeFirst();
        if (iface->role() == QAccessible::StaticText) {
            texts << iface->text(QAccessible::Name);
        } else if (iface->role() == QAccessible::PushButton) {
            buttons << iface->text(QAccessible::Name);
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            pending << iface->child(i);
        }
    }
    QVERIFY(texts.contains(QStringLiteral("Tabrino")));
    // The caption separates its lines with CR, but the accessible name is expected with LF, so the
    // breaks are converted before the search.
    QString maker = MakerBoxText();
    maker.replace(QChar(13), QChar(10));
    QVERIFY2(texts.contains(maker), qPrintable(texts.join(QStringLiteral(" | "))));
    // Comparing the whole list also proves that OK is the one push button in the tree.
    QCOMPARE(buttons, QStringList{QStringLiteral("OK")});
}

void AboutWindowTest::ticksAlternateTheFrames() {
    OpenedAbout about;
    AboutWindow& window = *about.window;
    const AboutWindowElements& e = test::ElementsOf(window);
    // The state expected after a tick: the interval now set for the next wait, and the picture
    // seen in Image1's square during that wait.
    struct Step {
        int interval;
        const DrawnElement* front;
    };
    // The first tick runs at the creation interval and is taken as "not 800", so it already
    // brings Image2 forward; from then on the frames alternate.
    const DrawnElement* image1 = &e.stripFrame1;
    const DrawnElement* image2 = &e.stripFrame2;
    const Step expected[] = {{800, image2}, {750, image1}, {800, image2},
                             {750, image1}, {800, image2}, {750, image1}};
    for (const Step& step : expected) {
        test::FireAnimationTimer(window);
        QCOMPARE(test::AnimationTimerOf(window).interval(), step.interval);
        QCOMPARE(FrontPictureOverImage1(window), step.front);
        if (step.interval == 750) {
            // Image2 went to the very back: behind the large picture, not just behind Image1.
            QVERIFY(StackPosition(window, e.stripFrame2) > StackPosition(window, e.picture));
            // With Image1 hidden, the square shows what lies directly beneath it. Had Image2 moved
            // back by one place only, it would appear here instead of the large picture.
            e.stripFrame1.SetVisible(false);
            QCOMPARE(FrontPictureOverImage1(window), &e.picture);
            // Image1 has to be visible again, or the next 750 ms step would not find it in front.
            e.stripFrame1.SetVisible(true);
        }
    }
}

void AboutWindowTest::timerDrivesTheFirstTick() {
    AboutWindow window;
    // A coarse timer lets the 800 and 750 ms turns wander by 5% each way, so that some
    // 800 ms turns come out shorter than some 750 ms ones.
    QCOMPARE(test::AnimationTimerOf(window).timerType(), Qt::PreciseTimer);
    window.Open();
    QCOMPARE(FrontPictureOverImage1(window), &test::ElementsOf(window).stripFrame1);
    // Handles events until the first tick, due after 2000 ms, has changed the interval to 800. The
    // 15 seconds are slack for a slow machine, not an expected duration.
    QTRY_COMPARE_WITH_TIMEOUT(test::AnimationTimerOf(window).interval(), kImage2InFrontMs, 15000);
    // No events are handled between the end of the wait and this check, so a second tick cannot
    // swap the frames back first.
    QCOMPARE(FrontPictureOverImage1(window), &test::ElementsOf(window).stripFrame2);
    QVERIFY(test::AnimationTimerOf(window).isActive());
}

void AboutWindowTest::okClosesWithHourglassAndAsksForTheMainWindow_data() {
    QTest::addColumn<int>("key");
    // Key 0 marks the row that clicks the button with the mouse instead of pressing a key.
    QTest::newRow("click") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void AboutWindowTest::okClosesWithHourglassAndAsksForTheMainWindow() {
    QFETCH(int, key);
    QPointer<AboutWindow> window = new AboutWindow;
    window->Open();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Each of the three starts at the opposite of what is expected, so the checks below fail if
    // the handler never runs.
    bool hiddenWhenAsked = false;
    Qt::CursorShape cursorWhenAsked = Qt::ArrowCursor;
    bool timerRunningWhenAsked = true;
    QSignalSpy dismissed(window.data(), &AboutWindow::Dismissed);
    // The state is recorded inside the signal, because what counts is how the window looks at the
    // moment the main window is asked for.
    connect(window, &AboutWindow::Dismissed, this, [&] {
        hiddenWhenAsked = !window->isVisible();
        cursorWhenAsked = window->cursor().shape();
        timerRunningWhenAsked = test::AnimationTimerOf(*window).isActive();
    });
    if (key == 0) {
        QTest::mouseClick(&test::OkButtonOf(*window), Qt::LeftButton);
    } else {
        QTest::keyClick(window, Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    // Checked without waiting: the signal has to come during the click or key press itself, and
    // exactly once.
    QCOMPARE(dismissed.count(), 1);
    QVERIFY(hiddenWhenAsked);
    QCOMPARE(cursorWhenAsked, Qt::WaitCursor);
    QVERIFY(!timerRunningWhenAsked);
    QTRY_VERIFY(window.isNull());
}

void AboutWindowTest::closingOtherwiseDoesNotAskForTheMainWindow() {
    QPointer<AboutWindow> window = new AboutWindow;
    window->Open();
    QSignalSpy dismissed(window.data(), &AboutWindow::Dismissed);
    window->close();
    // The window can still be read after close(), since its deletion waits until events are
    // handled; the next line handles them.
    QVERIFY(!test::AnimationTimerOf(*window).isActive());
    QTRY_VERIFY(window.isNull());
    // Counted after the window is gone, so that a signal sent late in its closing would be noticed
    // too.
    QCOMPARE(dismissed.count(), 0);
}

void AboutWindowTest::programKeepsRunningWhileOkHandsOver() {
    // The About window is the program's only window; after OK there is none until the next one
    // is up, and that one may take its time (events are handled while it opens).
    constexpr int kStillRunning = 77;
    QPointer<AboutWindow> window = new AboutWindow;
    QWidget next;
    connect(window, &AboutWindow::Dismissed, this, [&] {
        // Handles events while no window is visible, which gives a quit caused by the last window
        // closing the chance to take effect.
        QCoreApplication::processEvents();
        next.show();
        // Ends the loop with 77. A quit for want of windows would end it earlier with 0, and the
        // comparison below would fail.
        QTimer::singleShot(100, [] { QCoreApplication::exit(kStillRunning); });
    });
    // Queued so that the window opens and closes inside exec(); closing it before the loop runs
    // would not put the loop to the test.
    QTimer::singleShot(0, window, [&] {
        window->Open();
        test::OkButtonOf(*window).click();
    });
    const int result = QCoreApplication::exec();
    // Drops a quit that was posted but not yet handled, so that it cannot disturb the event
    // handling that follows.
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QCOMPARE(result, kStillRunning);
    QVERIFY(next.isVisible());
    QTRY_VERIFY(window.isNull());
}

QTEST_MAIN(AboutWindowTest)
#include "test_AboutWindow.moc"
