#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "platform/form/WindowsStyle.h"

using namespace tabrino;

// The program's style leaves the menu bar's extension icon unloaded until it is used; when it is
// used (a menu bar too narrow for its menus), it must be the desktop style's own icon.
class WindowsStyleTest : public QObject {
    Q_OBJECT
private slots:
    void extensionButtonShowsTheStylesOwnIcon() {
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(MakeWindowsStyle());
        const QImage expected =
            desktop->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton).pixmap(16).toImage();
        QVERIFY(!expected.isNull());

        QMainWindow window;
        // Far too narrow for its menus: the extension button shows.
        for (int i = 0; i < 6; ++i) {
            window.menuBar()->addMenu(QStringLiteral("Menu with a long caption %1").arg(i));
        }
        window.resize(120, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* extension =
            window.menuBar()->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
        QVERIFY(extension != nullptr);
        QTRY_VERIFY(extension->isVisible());
        QVERIFY(!extension->icon().isNull());
        QCOMPARE(extension->icon().pixmap(16).toImage(), expected);
    }

    void otherIconsAreTheStylesOwn() {
        const std::unique_ptr<QStyle> desktop(QStyleFactory::create(QStringLiteral("Fusion")));
        const std::unique_ptr<QStyle> ours(MakeWindowsStyle());
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_DialogOkButton, QStyle::SP_ArrowDown, QStyle::SP_MessageBoxWarning}) {
            QCOMPARE(ours->standardIcon(which).pixmap(16).toImage(),
                     desktop->standardIcon(which).pixmap(16).toImage());
        }
    }
};

QTEST_MAIN(WindowsStyleTest)
#include "test_WindowsStyle.moc"
