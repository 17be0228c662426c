#pragma once

// The walks every desktop's test program runs, as test functions of one base class: each
// program is this class for its own desktop (one program a desktop, so that they run side by
// side), with the tests only its desktop has added. A private scheduler serves the whole
// program; each test starts from its default queue made afresh.
#include <QObject>
#include <QtTest>

#include "e2e/DesktopWalk.h"
#include "support/CupsScheduler.h"
#include "support/TestEnvironment.h"

namespace tabrino::test {

class DesktopWalkTests : public QObject {
    Q_OBJECT
public:
    explicit DesktopWalkTests(Desktop desktop) : desktop_(desktop) {}

protected:
    Desktop Kind() const { return desktop_; }
    CupsScheduler& Cups() { return cups_; }

private slots:
    void initTestCase() {
        if (!cups_.Start()) {
            TABRINO_SKIP_OR_FAIL(cups_.Error());
        }
    }
    void init() { QVERIFY(cups_.ResetDefaultQueue()); }

    void typingAfterPrintLabelGoesIntoTheSelectedLine_data() {
        QTest::addColumn<bool>("print");
        QTest::addColumn<QString>("exitAnswer");
        QTest::newRow("printed") << true << QStringLiteral("Return");
        QTest::newRow("cancelled") << false << QStringLiteral("Return");
        QTest::newRow("cancelled, and at Exit the set-up cancelled")
            << false << QStringLiteral("Escape");
    }
    void typingAfterPrintLabelGoesIntoTheSelectedLine() {
        QFETCH(bool, print);
        QFETCH(QString, exitAnswer);
        WalkPrintLabelAndTypeAgain(cups_, desktop_, print, exitAnswer);
    }

    void pasteAndCharacterMapLeaveTheFocusInTheLine() { WalkPasteAndCharacterMap(desktop_); }

    void afterEveryCommandTheNextKeyGoesIntoTheSelectedLine_data() { AddCommandRows(); }
    void afterEveryCommandTheNextKeyGoesIntoTheSelectedLine() {
        WalkCommandAndTypeAgain(cups_, desktop_);
    }

    void theEmptyLabelNoticeLeavesTheKeyToTheSelectedLine() { WalkEmptyLabelNotice(desktop_); }

private:
    Desktop desktop_;
    CupsScheduler cups_;
};

}  // namespace tabrino::test
