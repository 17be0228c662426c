/*
 * Checks the picture the main window paints: chosen points of its client area, given in twips,
 * must show the expected colour. One test runs a table of such points, with a new window and a new
 * grab for each row. The other reads the canvas's persistent surface by itself and requires that
 * hiding and showing the window leaves it unchanged. Both look up pixels through At and compare
 * colours through Near.
 */
#include <QtTest>

#include "platform/form/FormCanvas.h"
#include "platform/form/Twips.h"
#include "support/MainWindowFixture.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;

namespace {

// The colour at a point given in twips of the client area, from a grab of the whole window.
QColor At(const QImage& image, int xTwips, int yTwips) {
    // Pixels of the image are device pixels, so at a ratio of 2 a point 10 pixels into the window
    // is pixel 20 of the image.
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(qRound(TwipsToPixels(xTwips) * ratio),
                            qRound(TwipsToPixels(yTwips) * ratio));
}

// Each channel may be off by up to 8: 184 still passes for 192, 183 does not. The limit stays well
// under the 31 that separate white from yellow in the blue channel (255 against 224). Alpha is not
// compared.
bool Near(QColor a, QColor b) {
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 &&
           qAbs(a.blue() - b.blue()) <= 8;
}

}  // namespace

class Form1DrawingTest : public QObject {
    Q_OBJECT
private slots:
    void theLabelAndPanelsStandWhereTheyBelong_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("colour");
        const QColor darkGrey(128, 128, 128), lightGrey(192, 192, 192), white(255, 255, 255);
        const QColor yellow(255, 255, 224), black(0, 0, 0);
        QTest::newRow("background right of the strip") << 8700 << 3000 << darkGrey;
        QTest::newRow("carrier strip below the label") << 3500 << 4530 << yellow;
        QTest::newRow("carrier strip between holes") << 3480 << 700 << yellow;
        QTest::newRow("strip outline, left edge") << 3212 << 2000 << black;
        QTest::newRow("label face above the line") << 6000 << 700 << white;
        QTest::newRow("label face below the lines") << 6000 << 4300 << white;
        QTest::newRow("label rounded corner is strip") << 3850 << 505 << yellow;
        QTest::newRow("left hole 1 centre") << 3487 << 502 << darkGrey;
        QTest::newRow("left hole 9 centre") << 3487 << 4327 << darkGrey;
        QTest::newRow("right hole 18 centre") << 8167 << 4342 << darkGrey;
        QTest::newRow("line across the label") << 5000 << 1095 << black;
        QTest::newRow("number label ground") << 3750 << 1290 << yellow;
        QTest::newRow("grey highlight on line 1") << 7000 << 1300 << lightGrey;
        QTest::newRow("line 2 is white") << 7000 << 1650 << white;
        QTest::newRow("button panel face") << 330 << 1000 << lightGrey;
        // A raised edge is white at the top or left and dark grey at the bottom or right; a sunken
        // edge is the reverse. Going down from the top of the panel come the outline (265), the
        // raised edge (290) and the sunken edge (380).
        QTest::newRow("button panel raised top edge") << 1000 << 290 << white;
        QTest::newRow("button panel black outline") << 1000 << 265 << black;
        QTest::newRow("button panel sunken top edge") << 1000 << 380 << darkGrey;
        QTest::newRow("button panel sunken bottom edge") << 1000 << 2275 << white;
        QTest::newRow("button panel raised bottom edge") << 1000 << 2365 << darkGrey;
        QTest::newRow("font box face") << 330 << 3500 << lightGrey;
        QTest::newRow("font box raised left edge") << 290 << 3500 << white;
        QTest::newRow("font box sunken right edge") << 2515 << 3500 << white;
        QTest::newRow("font box raised right edge") << 2605 << 3500 << darkGrey;
        QTest::newRow("current font caption ground") << 500 << 2800 << white;
    }
    void theLabelAndPanelsStandWhereTheyBelong() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QColor, colour);
        MainWindowFixture f;
        const QImage image = f.form->Canvas().grab().toImage();
        const QColor seen = At(image, x, y);
        QVERIFY2(Near(seen, colour),
                 qPrintable(QStringLiteral("saw %1, wanted %2").arg(seen.name(), colour.name())));
    }

    void panelsAreDrawnOnceOnThePersistentSurface() {
        MainWindowFixture f;
        const QImage surface = f.form->Canvas().SurfaceImage();
        QVERIFY(Near(At(surface, 330, 1000), QColor(192, 192, 192)));
        QCOMPARE(At(surface, 6000, 700).alpha(), 0);  // nothing but the panels is on it
        // Hidden and shown again, the window keeps them without drawing anything anew.
        f.form->hide();
        f.form->show();
        // The whole images are compared, so a repaint that alters a single pixel anywhere is
        // noticed.
        QCOMPARE(f.form->Canvas().SurfaceImage(), surface);
    }
};

QTEST_MAIN(Form1DrawingTest)
#include "test_MainWindowDrawing.moc"
