// A label printed from a desktop with a dark colour scheme: the page is paper, so a line in its
// default colour prints black, not in the desktop's light text colour.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "platform/form/FormCanvas.h"
#include "printing/PrintLabel.h"
#include "support/DarkPalette.h"
#include "support/SchedulerFixture.h"

using namespace tabrino;
using tabrino::test::DarkPalette;
using tabrino::test::SchedulerFixture;

namespace {

// How many pixels of the picture are dark, and the lightness of the darkest.
struct Ink {
    int darkPixels = 0;
    int darkest = 255;
};

Ink InkOn(const QImage& picture) {
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    Ink ink;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            ink.darkest = qMin(ink.darkest, static_cast<int>(row[x]));
            if (row[x] < 64) {
                ++ink.darkPixels;
            }
        }
    }
    return ink;
}

}  // namespace

class DarkDesktopPrintTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QApplication::setPalette(DarkPalette());
        suite_.Start();
    }

    void init() { suite_.Init(); }
    void cleanup() { suite_.Cleanup(); }

    // Typed into a line whose colour nobody chose, the text prints black on the white page.
    void aLineInItsDefaultColourPrintsBlack() {
        MainWindow& form = *suite_.OpenWindow().form;
        form.Line(1).Field().setFocus(Qt::TabFocusReason);
        QTest::keyClicks(&form.Line(1).Field(), QStringLiteral("WMWM dark desk"));
        QCOMPARE(form.Line(1).Text(), QStringLiteral("WMWM dark desk"));

        const qsizetype before = suite_.cups.JobFiles().size();
        suite_.answers->SetUpForLabels();
        suite_.answers->AnswerPrintDialog(1, true);
        QCOMPARE(PrintLabel(form), 1);
        QVERIFY(suite_.cups.WaitForJobs(static_cast<int>(before) + 1));
        QVERIFY(suite_.messages.told.isEmpty());

        QTemporaryDir dir;
        const QString prefix = dir.filePath(QStringLiteral("page"));
        QVERIFY(!suite_.cups
                     .RunTool(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), suite_.cups.JobFiles().constLast(),
                               prefix})
                     .isNull());
        const QImage page(prefix + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        const Ink ink = InkOn(page);
        // White text on the white page would leave it blank; grey would leave no pixel black.
        QVERIFY2(ink.darkPixels > 500, qPrintable(QString::number(ink.darkPixels)));
        QVERIFY2(ink.darkest < 16, qPrintable(QString::number(ink.darkest)));
    }

private:
    SchedulerFixture suite_;
};

QTEST_MAIN(DarkDesktopPrintTest)
#include "test_DarkDesktopPrint.moc"
