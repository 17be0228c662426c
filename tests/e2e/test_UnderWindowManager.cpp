// The built program on X with a real window manager (openbox), by keys and the pointer.
#include <QtTest>

#include "e2e/DesktopWalk.h"

using tabrino::test::Desktop;

class UnderWindowManagerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { suite_.Start(); }
    void init() { suite_.Init(); }
    void typingAfterPrintLabelGoesIntoTheSelectedLine_data() {
        tabrino::test::DesktopWalkSuite::AddPrintedAndCancelledRows();
    }
    void typingAfterPrintLabelGoesIntoTheSelectedLine() {
        suite_.Walk(Desktop::XWithWindowManager);
    }

private:
    tabrino::test::DesktopWalkSuite suite_;
};

QTEST_MAIN(UnderWindowManagerTest)
#include "test_UnderWindowManager.moc"
