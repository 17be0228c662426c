// The main window on a screen with two device pixels to each logical pixel: the same layout,
// drawn at twice the size.

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

#include "mainwindow/MainWindow.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/Twips.h"
#include "support/MainWindowFixture.h"

using tabrino::test::MainWindowFixture;

namespace {

constexpr int kScale = 2;

// A point given in twips, as the window's table gives positions, in device pixels at kScale.
QPoint DevicePixel(double xTwips, double yTwips) {
    return {qFloor(xTwips / tabrino::kTwipsPerPixel * kScale),
            qFloor(yTwips / tabrino::kTwipsPerPixel * kScale)};
}

}  // namespace

class TestHiDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void keepsItsLogicalSize();
    void drawsEachPartAtTwiceItsPosition_data();
    void drawsEachPartAtTwiceItsPosition();
};

void TestHiDpi::initTestCase() {
    QCOMPARE(qApp->devicePixelRatio(), qreal(kScale));
}

void TestHiDpi::keepsItsLogicalSize() {
    MainWindowFixture fixture;
    tabrino::FormCanvas& canvas = fixture.form->Canvas();
    const QSize design = tabrino::TwipsToPixels(QSize(8820, 4935));
    QCOMPARE(canvas.size(), design);
    QCOMPARE(fixture.form->Line(0).Field().geometry(),
             tabrino::TwipsRectToPixels(3960, 1215, 3855, 300));
    QCOMPARE(fixture.form->Line(7).Field().geometry(),
             tabrino::TwipsRectToPixels(3960, 1215 + 7 * 360, 3855, 255));

    const QPixmap picture = canvas.grab();
    QCOMPARE(picture.devicePixelRatio(), qreal(kScale));
    QCOMPARE(picture.size(), design * kScale);
}

void TestHiDpi::drawsEachPartAtTwiceItsPosition_data() {
    QTest::addColumn<double>("xTwips");
    QTest::addColumn<double>("yTwips");
    QTest::addColumn<QColor>("expected");

    const QColor lightYellow(255, 255, 224);
    const QColor white(255, 255, 255);
    const QColor lightGrey(192, 192, 192);
    const QColor darkGrey(128, 128, 128);
    // Between the strip's top edge and the label.
    QTest::newRow("carrier strip") << 6000.0 << 375.0 << lightYellow;
    // Just inside and just outside the strip's left edge (3210), clear of the holes.
    QTest::newRow("strip left edge, inside") << 3270.0 << 2010.0 << lightYellow;
    QTest::newRow("strip left edge, outside") << 3150.0 << 2010.0 << darkGrey;
    QTest::newRow("window background, right edge") << 8700.0 << 2250.0 << darkGrey;
    // Above the rule under which the lines start.
    QTest::newRow("label") << 6000.0 << 750.0 << white;
    // The centre of the second hole on the left.
    QTest::newRow("tractor hole") << 3360.0 + 127.5 << 855.0 + 127.5 << darkGrey;
    QTest::newRow("line 1, highlighted") << 7200.0 << 1365.0 << lightGrey;
    QTest::newRow("line 2, not highlighted") << 7200.0 << 1702.0 << white;
    // The raised panel behind the buttons, drawn on the window's persistent surface.
    QTest::newRow("button panel") << 337.0 << 1500.0 << lightGrey;
}

void TestHiDpi::drawsEachPartAtTwiceItsPosition() {
    QFETCH(double, xTwips);
    QFETCH(double, yTwips);
    QFETCH(QColor, expected);

    MainWindowFixture fixture;
    const QImage picture = fixture.form->Canvas().grab().toImage();
    const QPoint at = DevicePixel(xTwips, yTwips);
    QVERIFY2(picture.rect().contains(at), "the point lies outside the window");
    const QColor found = picture.pixelColor(at);
    QVERIFY2(found.rgb() == expected.rgb(),
             qPrintable(QStringLiteral("device pixel (%1, %2) is %3, not %4")
                            .arg(at.x())
                            .arg(at.y())
                            .arg(found.name(), expected.name())));
}

// Qt reads the scale factor when the application object is made, so it is set before that.
int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(kScale));
    QApplication application(argc, argv);
    TestHiDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_HiDpi.moc"
