// The main window on a desktop with a dark colour scheme: the drawing of the label stays paper
// (black text on white and light yellow), the rest of the window follows the desktop.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <cmath>

#include "platform/form/FormCanvas.h"
#include "support/DarkPalette.h"
#include "support/DrawnInk.h"
#include "support/MainWindowFixture.h"

using namespace tabrino;
using tabrino::test::DarkPalette;
using tabrino::test::kDarkBase;
using tabrino::test::kDarkWindow;
using tabrino::test::kLightText;
using tabrino::test::MainWindowFixture;

namespace {

int Lightness(QColor colour) {
    return qGray(colour.rgb());
}

// The darkest and the lightest colour of an area of the image, in logical pixels.
std::pair<QColor, QColor> DarkestAndLightest(const QImage& image, QRect area) {
    const qreal ratio = image.devicePixelRatio();
    const QRect pixels(qRound(area.x() * ratio), qRound(area.y() * ratio),
                       qRound(area.width() * ratio), qRound(area.height() * ratio));
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (Lightness(seen) < Lightness(darkest)) {
                darkest = seen;
            }
            if (Lightness(seen) > Lightness(lightest)) {
                lightest = seen;
            }
        }
    }
    return {darkest, lightest};
}

}  // namespace

class DarkDesktopTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setPalette(DarkPalette()); }

    void theLinesAndNumbersAreDarkTextOnTheLightLabel() {
        MainWindowFixture f;
        for (int i = 0; i < kLineCount; ++i) {
            f.form->Line(i).SetText(QStringLiteral("WMWMWMWM"));
        }
        const QImage image = f.form->Canvas().grab().toImage();
        for (int i = 0; i < kLineCount; ++i) {
            const QRect field = f.form->Line(i).Field().geometry();
            const auto [darkest, lightest] = DarkestAndLightest(image, field);
            QVERIFY2(Lightness(darkest) < 80,
                     qPrintable(QStringLiteral("line %1: text %2").arg(i + 1).arg(darkest.name())));
            QVERIFY2(
                Lightness(lightest) >= 190,
                qPrintable(QStringLiteral("line %1: ground %2").arg(i + 1).arg(lightest.name())));
        }
        for (int i = 0; i < kLineCount; ++i) {
            const QRect number = f.form->Elements().lineNumbers[i].PixelRect();
            const auto [darkest, lightest] = DarkestAndLightest(image, number);
            QVERIFY2(Lightness(darkest) < 80,
                     qPrintable(QStringLiteral("number %1: %2").arg(i + 1).arg(darkest.name())));
            QCOMPARE(lightest.rgb(), qRgb(255, 255, 224));
        }
        // The rule and the holes' outlines are drawn in black.
        QCOMPARE(DarkestAndLightest(image, f.form->Elements().topRule.PaintBounds()).first.rgb(),
                 qRgb(0, 0, 0));
        // Painted finely, so that the outline's thin stroke covers whole device pixels.
        QCOMPARE(DarkestAndLightest(test::PaintedFinely(f.form->Canvas()),
                                    f.form->Elements().holes[5].PixelRect())
                     .first.rgb(),
                 qRgb(0, 0, 0));
    }

    void aLinesTextIsBlackUntilTheUserChoosesAColour() {
        MainWindowFixture f;
        for (int i = 0; i < kLineCount; ++i) {
            QCOMPARE(f.form->Line(i).TextColour().rgb(), qRgb(0, 0, 0));
        }
        // What the user chose is kept, on the line and in the Current Font box.
        f.form->Line(3).SetTextColour(QColor(0, 0, 128));
        f.form->Line(3).Field().setFocus(Qt::MouseFocusReason);
        QCOMPARE(f.form->Line(3).TextColour().rgb(), qRgb(0, 0, 128));
        QCOMPARE(test::InkOf(f.form->Canvas(), f.form->Elements().fontSample).rgb(),
                 qRgb(0, 0, 128));
        QCOMPARE(f.form->Line(2).TextColour().rgb(), qRgb(0, 0, 0));
    }

    void theCurrentFontSampleIsReadable_data() {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("black, as lines start") << QColor(0, 0, 0);
        QTest::newRow("navy") << QColor(0, 0, 128);
        QTest::newRow("mid grey") << QColor(118, 118, 118);
        QTest::newRow("white") << QColor(255, 255, 255);
        QTest::newRow("yellow") << QColor(255, 255, 0);
    }
    // The face name in the Current Font box, in the selected line's colour, stands at 4.5:1 or
    // more against the ground it is drawn on, whatever the desktop's palette (here a dark one,
    // with qt6ct's darker grey as the window colour).
    void theCurrentFontSampleIsReadable() {
        QFETCH(QColor, colour);
        QPalette darker = DarkPalette();
        darker.setColor(QPalette::Window, QColor(0x3D, 0x3D, 0x3D));
        QApplication::setPalette(darker);
        auto restore = qScopeGuard([] { QApplication::setPalette(DarkPalette()); });
        MainWindowFixture f;
        f.form->Line(2).SetTextColour(colour);
        f.form->Line(2).Field().setFocus(Qt::MouseFocusReason);
        const DrawnElement& sample = f.form->Elements().fontSample;
        const QImage image = f.form->Canvas().grab().toImage();
        const QColor ground = image.pixelColor(sample.PixelRect().topLeft() + QPoint(3, 3));
        QCOMPARE(ground, sample.BackColour());
        QCOMPARE(test::InkOf(f.form->Canvas(), sample), colour);
        auto luminance = [](QColor c) {
            auto channel = [](double v) {
                return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
                   0.0722 * channel(c.blueF());
        };
        const double a = luminance(colour);
        const double b = luminance(ground);
        const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                 .arg(colour.name(), ground.name())
                                                 .arg(contrast, 0, 'f', 2)));
    }

    void theRestOfTheWindowFollowsTheDesktop() {
        MainWindowFixture f;
        QCOMPARE(f.form->Elements().fontCaption.BackColour(), kDarkBase);
        QCOMPARE(test::InkOf(f.form->Canvas(), f.form->Elements().fontCaption), kLightText);
        QCOMPARE(f.form->Elements().cmdPrint.palette().color(QPalette::Button), kDarkWindow);
        QCOMPARE(f.form->Elements().cmdPrint.palette().color(QPalette::ButtonText), kLightText);
    }
};

QTEST_MAIN(DarkDesktopTest)
#include "test_DarkDesktop.moc"
