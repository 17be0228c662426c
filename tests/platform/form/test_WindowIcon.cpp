#include <QIcon>
#include <QImage>
#include <QtTest>

#include "platform/form/Artwork.h"
#include "support/MainWindowFixture.h"

using namespace tabrino;

namespace {

const QString kIcon = QStringLiteral(":/artwork/tabrino-icon.svg");

}  // namespace

class WindowIconTest : public QObject {
    Q_OBJECT
private slots:
    void holdsTheRenderOfEverySize_data();
    void holdsTheRenderOfEverySize();
    void theMainWindowCarriesIt();
};

void WindowIconTest::holdsTheRenderOfEverySize_data() {
    QTest::addColumn<int>("side");
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::newRow(qPrintable(QString::number(side))) << side;
    }
}

// Each size is the picture the build rendered for it, the same one the package installs into the
// icon theme, not a scaled neighbour.
void WindowIconTest::holdsTheRenderOfEverySize() {
    QFETCH(int, side);
    const QIcon icon = ArtworkIcon(kIcon);
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));
    const QImage rendered(QStringLiteral(":/artwork/tabrino-icon-%1.png").arg(side));
    QCOMPARE(rendered.size(), QSize(side, side));
    // Compared premultiplied, as a pixmap keeps it, so that translucent edges round alike.
    const QImage shown = icon.pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void WindowIconTest::theMainWindowCarriesIt() {
    test::MainWindowFixture main;
    const QList<QSize> sizes = main.form->windowIcon().availableSizes();
    QCOMPARE(sizes.size(), 8);
    QVERIFY(sizes.contains(QSize(16, 16)));
    QVERIFY(sizes.contains(QSize(256, 256)));
}

QTEST_MAIN(WindowIconTest)
#include "test_WindowIcon.moc"
