// The built program on X without any window manager, by keys and the pointer.
#include <QtTest>

#include "e2e/DesktopWalk.h"

using tabrino::test::Desktop;

class WithoutWindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { suite_.Start(); }
    void init() { suite_.Init(); }
    void typingAfterPrintLabelGoesIntoTheSelectedLine_data() {
        tabrino::test::DesktopWalkSuite::AddPrintedAndCancelledRows();
    }
    void typingAfterPrintLabelGoesIntoTheSelectedLine() { suite_.Walk(Desktop::XBare); }

private:
    tabrino::test::DesktopWalkSuite suite_;
};

QTEST_MAIN(WithoutWindowManagerTest)
#include "test_WithoutWindowManager.moc"
