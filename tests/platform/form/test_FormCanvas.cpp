/*
 * Tests the form canvas from element tables to painted pixels, along with the unit, line break,
 * pointer and centring helpers around it. Most canvas cases build their own window from one shared
 * sample table, then look up elements, change them or draw on the surface, and compare a grabbed
 * image or a reported signal with the expected result. Tables and drawing calls use twips, while
 * images, mouse positions and widget geometry use pixels, at 15 twips to a pixel. Expected pixels
 * therefore depend on the sample's coordinates, and moving an element there affects many cases.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"
#include "platform/form/Screen.h"
#include "platform/form/Twips.h"
#include "support/DrawnInk.h"

using namespace tabrino;

namespace {

// A small window: three overlapping drawn squares, an array of two labels, two buttons, a field.
FormDef SampleForm() {
    // The client area of 3000 by 1500 twips gives 200 by 100 pixels. The navy background differs
    // from each shape's fill, so a pixel's colour tells what was painted there.
    FormDef form{.name = "Sample",
                 .clientWidth = 3000,
                 .clientHeight = 1500,
                 .background = Colour::Of(0, 0, 128)};
    // In pixels, Back covers 0 to 99 both ways, Middle 20 to 79 and Front 40 to 59, so (50, 50)
    // lies in all three. The labels, buttons and field start at x = 120, clear of the shapes.
    form.elements = {
        {.name = "Back",
         .kind = ElementKind::Rectangle,
         .left = 0,
         .top = 0,
         .width = 1500,
         .height = 1500,
         .fillColour = Colour::Of(255, 0, 0)},
        {.name = "Middle",
         .kind = ElementKind::Rectangle,
         .left = 300,
         .top = 300,
         .width = 900,
         .height = 900,
         .fillColour = Colour::Of(0, 255, 0)},
        {.name = "Front",
         .kind = ElementKind::Circle,
         .left = 600,
         .top = 600,
         .width = 300,
         .height = 300,
         .fillColour = Colour::Of(0, 0, 255)},
        {.name = "Tag",
         .index = 0,
         .kind = ElementKind::Label,
         .left = 1800,
         .top = 0,
         .width = 900,
         .height = 300,
         .caption = "zero"},
        {.name = "Tag",
         .index = 1,
         .kind = ElementKind::Label,
         .left = 1800,
         .top = 300,
         .width = 900,
         .height = 300,
         .caption = "one",
         .visible = false},
        {.name = "cmdOk",
         .kind = ElementKind::PushButton,
         .left = 1800,
         .top = 900,
         .width = 600,
         .height = 300,
         .caption = "OK",
         .tabStop = false,
         .isDefault = true},
        {.name = "cmdCancel",
         .kind = ElementKind::PushButton,
         .left = 2400,
         .top = 900,
         .width = 600,
         .height = 300,
         .caption = "Cancel",
         .tabStop = false,
         .isCancel = true},
        {.name = "txtIn",
         .kind = ElementKind::TextField,
         .left = 1800,
         .top = 600,
         .width = 900,
         .height = 255,
         .tabIndex = 0},
    };
    // Only two names are listed. The elements left out come behind them, which the stacking test
    // checks as Front, Middle, the two Tags and then Back.
    form.frontToBack = {{"Front"}, {"Middle"}};
    return form;
}

// Takes a point in twips and gives the name of the topmost drawn element there. A miss gives an
// empty string, so a comparison fails with a readable value instead of following a null pointer.
QString Top(const FormCanvas& canvas, int x, int y) {
    const DrawnElement* hit = canvas.TopmostAt({x, y});
    return hit != nullptr ? QString::fromUtf8(hit->Definition().name) : QString();
}

}  // namespace

class FormCanvasTest : public QObject {
    Q_OBJECT
private slots:
    // Two labels and a field ask for the same system colours. With paper set, these must come out
    // as black on white; without it, they follow the palette of the parent widget.
    void paperKeepsTheClassicColoursWhateverTheDesktop() {
        // A desktop with a dark scheme, for this canvas alone.
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(20, 20, 20));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        QWidget desktop;
        desktop.setPalette(dark);
        FormDef form{.name = "Paper", .clientWidth = 3000, .clientHeight = 1500};
        // The labels differ only in name, position and the paper flag, so a difference in colour
        // can only come from that flag.
        const auto label = [](const char* name, bool paper, int top) {
            return ElementDef{.name = name,
                              .kind = ElementKind::Label,
                              .top = top,
                              .width = 600,
                              .height = 300,
                              .caption = "HIM",
                              .foreColour = Colour::SystemWindowText(),
                              .backColour = Colour::SystemWindow(),
                              .paper = paper};
        };
        form.elements = {label("OnPaper", true, 0),
                         label("Chrome", false, 400),
                         {.name = "Field",
                          .kind = ElementKind::TextField,
                          .top = 800,
                          .width = 900,
                          .height = 300,
                          .foreColour = Colour::SystemWindowText(),
                          .backColour = Colour::SystemWindow(),
                          .paper = true}};
        // The canvas takes the dark palette through its parent. It is declared after desktop, so
        // it is destroyed first and detaches itself before the parent deletes its remaining
        // children.
        FormCanvas canvas(form, &desktop);
        // As painted: each label's ground, and its caption's ink on it.
        const QImage image = canvas.grab().toImage();
        const DrawnElement& onPaper = *canvas.Drawn("OnPaper");
        const DrawnElement& chrome = *canvas.Drawn("Chrome");
        QCOMPARE(onPaper.BackColour().rgb(), qRgb(255, 255, 255));
        QCOMPARE(image.pixelColor(onPaper.PixelRect().topLeft()).rgb(), qRgb(255, 255, 255));
        // The label's own background colour is passed in so that the ink can be told from the
        // ground.
        QCOMPARE(test::InkOn(image, onPaper.PixelRect(), onPaper.BackColour()).rgb(),
                 qRgb(0, 0, 0));
        QCOMPARE(chrome.BackColour().rgb(), qRgb(20, 20, 20));
        QCOMPARE(image.pixelColor(chrome.PixelRect().topLeft()).rgb(), qRgb(20, 20, 20));
        QCOMPARE(test::InkOn(image, chrome.PixelRect(), chrome.BackColour()).rgb(),
                 qRgb(230, 230, 230));
        const QPalette field = canvas.Control("Field")->palette();
        QCOMPARE(field.color(QPalette::Text).rgb(), qRgb(0, 0, 0));
        QCOMPARE(field.color(QPalette::Base).rgb(), qRgb(255, 255, 255));
        // Its selection is the classic one too, not the desktop's light-on-dark.
        QCOMPARE(field.color(QPalette::HighlightedText).rgb(), qRgb(255, 255, 255));
    }

    void elementsAreFoundByNameAndIndex() {
        FormCanvas canvas(SampleForm());
        QCOMPARE(canvas.Drawn("Tag", 0)->Caption(), QStringLiteral("zero"));
        QCOMPARE(canvas.Drawn("Tag", 1)->Caption(), QStringLiteral("one"));
        // Without an index the name of an array matches nothing, even though Tag(0) exists. An
        // index past the end also gives null.
        QCOMPARE(canvas.Drawn("Tag"), nullptr);
        QCOMPARE(canvas.Drawn("Tag", 2), nullptr);
        QVERIFY(canvas.ControlAs<QPushButton>("cmdOk") != nullptr);
        // The button exists but is no QLineEdit, so the typed lookup gives null instead of a
        // wrongly cast pointer.
        QCOMPARE(canvas.ControlAs<QLineEdit>("cmdOk"), nullptr);
        // From twips: 1800 / 15 = 120, 600 / 15 = 40, 900 / 15 = 60 and 255 / 15 = 17.
        QCOMPARE(canvas.Control("txtIn")->geometry(), QRect(120, 40, 60, 17));
        QCOMPARE(canvas.DesignSize(), QSize(200, 100));
    }

    void stackingFollowsTheTableAndChangesAtRunTime() {
        FormCanvas canvas(SampleForm());
        QStringList order;
        for (const DrawnElement* e : canvas.FrontToBack()) {
            order << QString::fromUtf8(e->Definition().name);
        }
        // The list stands in parentheses because the macro would otherwise split its arguments at
        // the commas inside the braces.
        QCOMPARE(order, (QStringList{"Front", "Middle", "Tag", "Tag", "Back"}));
        QCOMPARE(Top(canvas, 750, 750), QStringLiteral("Front"));
        // The point (750, 750) lies in Front, Middle and Back, so each move changes which of them
        // is hit. Once Front is at the back, Middle is the first of the three; raising Back and
        // then Front puts each on top in turn.
        canvas.SendToBack(*canvas.Drawn("Front"));
        QCOMPARE(Top(canvas, 750, 750), QStringLiteral("Middle"));
        canvas.BringToFront(*canvas.Drawn("Back"));
        QCOMPARE(Top(canvas, 750, 750), QStringLiteral("Back"));
        canvas.BringToFront(*canvas.Drawn("Front"));
        QCOMPARE(Top(canvas, 750, 750), QStringLiteral("Front"));
        // A hidden element is never the one on top.
        canvas.Drawn("Front")->SetVisible(false);
        // Back was raised before Front, so it still lies above Middle and is next in line when
        // Front is hidden.
        QCOMPARE(Top(canvas, 750, 750), QStringLiteral("Back"));
    }

    void paintsBackToFrontBeneathTheControls() {
        FormCanvas canvas(SampleForm());
        canvas.resize(canvas.DesignSize());
        const QImage image = canvas.grab().toImage();
        // The sample points go inwards: (5, 5) is in Back alone, (30, 30) also in Middle, and (50,
        // 50) in all three, where the front one must win.
        QCOMPARE(image.pixelColor(5, 5), QColor(255, 0, 0));
        QCOMPARE(image.pixelColor(30, 30), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(50, 50), QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(190, 90), QColor(0, 0, 128));  // background, no element
        // The button lies above the drawn elements and the background.
        QVERIFY(image.pixelColor(130, 70) != QColor(0, 0, 128));
    }

    void surfaceKeepsWhatIsDrawnBeneathTheElements() {
        FormCanvas canvas(SampleForm());
        canvas.resize(canvas.DesignSize());
        // The box covers pixels 100 to 199 across and 80 to 99 down. That is right of Back and
        // just below the buttons, which end at row 79, so the surface shows there.
        canvas.FilledBox(1500, 1200, 2985, 1485, QColor(255, 255, 0));
        canvas.SetDrawWidth(2);
        canvas.Line(0, 1470, 1485, 1470, QColor(0, 0, 0));
        // The outline uses the same corners as the filled box and has to come after it, or the
        // fill would cover it. Its width of 2 leaves (150, 90) yellow.
        canvas.Box(1500, 1200, 2985, 1485, QColor(255, 255, 255));
        QCOMPARE(canvas.DrawWidth(), 2);
        const QImage image = canvas.grab().toImage();
        QCOMPARE(image.pixelColor(150, 90), QColor(255, 255, 0));
        QCOMPARE(image.pixelColor(100, 80), QColor(255, 255, 255));  // box outline
        // The line runs under the red rectangle, which is painted over the surface.
        QCOMPARE(image.pixelColor(50, 98), QColor(255, 0, 0));
        // The surface image holds the strokes without the elements, so the black line at 1470 / 15
        // = row 98 is seen here though Back hides it in the window.
        QCOMPARE(canvas.SurfaceImage().pixelColor(50, 98), QColor(0, 0, 0));
    }

    // A window that keeps drawing: the oldest strokes stay, beneath the newer ones, in the order
    // they were drawn, however many there are.
    void surfaceKeepsEveryStrokeInItsOrder() {
        FormCanvas canvas(SampleForm());
        canvas.resize(canvas.DesignSize());
        canvas.FilledBox(1500, 1200, 2985, 1485, QColor(255, 255, 0));
        // The boxes share their right edge and start at pixels 100, 150 and 175. Each later one
        // covers only part of the earlier, so one sample in each strip shows both that the stroke
        // was kept and that the order held.
        canvas.FilledBox(2250, 1200, 2985, 1485, QColor(0, 255, 255));
        // The many short lines come between the second and third boxes, so a limit on stored
        // strokes would lose the oldest boxes. All of them hit the same spot, where the last must
        // win: 599 % 256 = 87 as the red value.
        for (int i = 0; i < 600; ++i) {
            canvas.Line(1500, 1200, 1515, 1200, QColor(i % 256, 0, 0));
        }
        canvas.FilledBox(2625, 1200, 2985, 1485, QColor(255, 255, 255));
        const QImage surface = canvas.SurfaceImage();
        const QImage image = canvas.grab().toImage();
        // The same checks run on the bare surface and on the painted window, since both must show
        // the strokes alike.
        for (const QImage& seen : {surface, image}) {
            QCOMPARE(seen.pixelColor(120, 90), QColor(255, 255, 0));
            QCOMPARE(seen.pixelColor(160, 90), QColor(0, 255, 255));
            QCOMPARE(seen.pixelColor(190, 90), QColor(255, 255, 255));
            QCOMPARE(seen.pixelColor(100, 80), QColor(599 % 256, 0, 0));
        }
        // Untouched parts of the surface stay transparent, which lets the window's background show
        // through.
        QCOMPARE(surface.pixelColor(100, 60).alpha(), 0);  // nothing drawn there
    }

    // A window that is going away gives back its pictures; one shown again is loaded again.
    void releasedPicturesComeBackWhenPainted() {
        FormDef form{.name = "Pictures", .clientWidth = 1500, .clientHeight = 1500};
        form.elements = {{.name = "Strip",
                          .kind = ElementKind::Picture,
                          .width = 480,
                          .height = 480,
                          .picture = ":/artwork/about-strip-1.svg"}};
        FormCanvas canvas(form);
        canvas.resize(canvas.DesignSize());
        // This first paint is the reference for the one after the release.
        const QImage before = canvas.grab().toImage();
        const DrawnElement& strip = *canvas.Drawn("Strip");
        QVERIFY(!strip.Picture().isNull());
        canvas.ReleasePictures();
        // Grabbing paints the canvas again, which must load the picture anew and give an identical
        // image. The strip reference is used across the release, so the element itself has to stay
        // in place.
        QCOMPARE(canvas.grab().toImage(), before);
        // 480 twips are 32 pixels, multiplied by the device pixel ratio because the picture is
        // kept at the screen's real resolution.
        QCOMPARE(strip.Picture().size(), QSize(32, 32) * qApp->devicePixelRatio());
    }

    // A repaint of part of the window (a control's focus, a caret) leaves out the elements it
    // cannot reach, and shows there just what a whole paint shows: no element that reaches it is
    // left out.
    void aPartialRepaintMatchesTheWholePaint_data() {
        QTest::addColumn<QRect>("part");
        // Tag(0) covers pixels 120 to 179, so this part starts in the middle of the label and
        // leaves out its beginning.
        QTest::newRow("the end of a label") << QRect(150, 0, 30, 20);
        QTest::newRow("across shapes") << QRect(2, 2, 14, 14);
        // No drawn element reaches this part, but the lower rows of both buttons do, since render
        // paints child widgets too.
        QTest::newRow("nothing drawn") << QRect(150, 70, 40, 25);
    }
    void aPartialRepaintMatchesTheWholePaint() {
        QFETCH(QRect, part);
        FormCanvas canvas(SampleForm());
        canvas.resize(canvas.DesignSize());
        // The longer caption is set before both paints, so the whole and the partial image show
        // the same text.
        canvas.Drawn("Tag", 0)->SetCaption(QStringLiteral("wide caption"));
        // Both images use one format, so the comparison is about the colours alone.
        const QImage whole = canvas.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage partial(whole.size(), QImage::Format_RGB32);
        // Magenta is not used in the sample, so a pixel that the partial paint misses stands out
        // as a difference.
        partial.fill(Qt::magenta);
        // The offset is where the region's top left corner lands in the target. Passing the part's
        // own corner keeps it in place, so the same rectangle can be copied from both images.
        canvas.render(&partial, part.topLeft(), QRegion(part));
        QCOMPARE(partial.copy(part), whole.copy(part));
    }

    void clicksOnVisibleDrawnElementsAreReported() {
        FormCanvas canvas(SampleForm());
        canvas.resize(canvas.DesignSize());
        canvas.show();
        // The spy has to be connected before the clicks, as it records only what is emitted
        // afterwards.
        QSignalSpy clicked(&canvas, &FormCanvas::DrawnElementClicked);
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(50, 50));
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(150, 30));  // hidden label
        // The first click hits Front, above Middle and Back, and gives one signal. The second
        // falls in the area of Tag(1), which is hidden, and must add none.
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).value<const DrawnElement*>(), canvas.Drawn("Front"));
    }

    void enterAndEscPressTheDefaultAndCancelButtons() {
        FormCanvas canvas(SampleForm());
        canvas.show();
        QApplication::setActiveWindow(&canvas);
        // Keyboard focus needs an active window, so the test waits for that before it gives the
        // field the focus.
        QVERIFY(QTest::qWaitForWindowActive(&canvas));
        canvas.Control("txtIn")->setFocus();
        QSignalSpy ok(canvas.ControlAs<QPushButton>("cmdOk"), &QPushButton::clicked);
        QSignalSpy cancel(canvas.ControlAs<QPushButton>("cmdCancel"), &QPushButton::clicked);
        // The keys go to the field, not to a button, so the clicks can only come from the window
        // passing Enter and Esc on. Both buttons have tabStop off, which must not matter.
        QTest::keyClick(canvas.Control("txtIn"), Qt::Key_Return);
        QTest::keyClick(canvas.Control("txtIn"), Qt::Key_Escape);
        QCOMPARE(ok.count(), 1);
        QCOMPARE(cancel.count(), 1);
    }

    void captionsBreakAtEitherLineEnd_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lines");
        QTest::newRow("CR") << "a\rb"
                            << "a\nb";
        QTest::newRow("LF") << "a\nb"
                            << "a\nb";
        // Only CR followed directly by LF counts as one break. In the reverse order, as in the LF
        // CR row below, each character is a break of its own.
        QTest::newRow("CR LF is one break") << "a\r\nb"
                                            << "a\nb";
        QTest::newRow("two CRs") << "\r\rc"
                                 << "\n\nc";
        QTest::newRow("LF CR is two") << "a\n\rb"
                                      << "a\n\nb";
        // A break at the very end is kept, not trimmed.
        QTest::newRow("trailing LF") << "a\n"
                                     << "a\n";
    }
    void captionsBreakAtEitherLineEnd() {
        QFETCH(QString, caption);
        QFETCH(QString, lines);
        QCOMPARE(NormaliseLineBreaks(caption), lines);
    }

    void mousePointerCodes() {
        QWidget window;
        // The hourglass is set first because a new widget already has the arrow; otherwise the
        // second check would pass without any change.
        SetMousePointer(window, Pointer::Hourglass);
        QCOMPARE(window.cursor().shape(), Qt::WaitCursor);
        SetMousePointer(window, Pointer::Default);
        QCOMPARE(window.cursor().shape(), Qt::ArrowCursor);
    }

    void twipsConvertAtFifteenToAPixel_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("480") << 480 << 32;
        QTest::newRow("255") << 255 << 17;
        // 2365 / 15 is about 157.67, so the result is rounded down and not to the nearest pixel.
        QTest::newRow("2365 stays in its pixel") << 2365 << 157;
        QTest::newRow("2375") << 2375 << 158;
        // Rounding goes towards negative infinity: -1 / 15 gives -1, where plain integer division
        // would give 0.
        QTest::newRow("negative") << -1 << -1;
        QTest::newRow("negative whole") << -30 << -2;
    }
    void twipsConvertAtFifteenToAPixel() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(TwipsToPixels(twips), pixels);
    }

    void centringIsNotClamped_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QPoint>("position");
        // Half the difference on each axis: (15360 - 9000) / 2 = 3180 and (11520 - 6000) / 2 =
        // 2760.
        QTest::newRow("fits") << QSize(15360, 11520) << QSize(9000, 6000) << QPoint(3180, 2760);
        // A window larger than the screen gets a negative position, (9600 - 12000) / 2 = -1200, so
        // that it sticks out equally on both sides.
        QTest::newRow("larger than the screen")
            << QSize(9600, 7200) << QSize(12000, 9000) << QPoint(-1200, -900);
        // Half of 1001 is 500.5, and the fraction is dropped.
        QTest::newRow("odd difference") << QSize(1001, 1001) << QSize(0, 0) << QPoint(500, 500);
    }
    void centringIsNotClamped() {
        QFETCH(QSize, screen);
        QFETCH(QSize, window);
        QFETCH(QPoint, position);
        QCOMPARE(CentredPosition(screen, window), position);
    }

    void aWindowLargerThanTheScreenMovesToANegativePlace() {
        QWidget window;
        window.resize(1200, 900);
        // The screen size is passed in twips while the window is measured in pixels. In pixels the
        // result is (800 - 1200) / 2 = -200 and (600 - 900) / 2 = -150.
        CentreOnScreen(window, QSize(PixelsToTwips(800), PixelsToTwips(600)));
        QCOMPARE(window.pos(), QPoint(-200, -150));
    }
};

// Supplies a main that creates the application object before the tests run, which the widgets
// need.
QTEST_MAIN(FormCanvasTest)
#include "test_FormCanvas.moc"
