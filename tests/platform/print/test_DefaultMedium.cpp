// The paper a print target takes from the medium the scheduler names as the printer's default,
// when neither a set-up nor the printer's own list gives one: a PWG name read as its size, and a
// name that gives no size a page can have taken as no paper.
#include <QtTest>
#include <optional>

#include "platform/print/PrintTarget.h"

using namespace tabrino;

class DefaultMediumTest : public QObject {
    Q_OBJECT
private slots:
    void theNamedMediumIsThePaper_data() {
        QTest::addColumn<QString>("medium");
        QTest::addColumn<QSizeF>("points");  // empty: no paper
        QTest::newRow("PWG letter") << "na_letter_8.5x11in" << QSizeF(612, 792);
        QTest::newRow("PWG A4") << "iso_a4_210x297mm" << QSizeF(595.28, 841.89);
        QTest::newRow("self-describing label") << "custom_label_3x3in" << QSizeF(216, 216);
        QTest::newRow("no such medium") << "nothing at all" << QSizeF();
        QTest::newRow("none named") << "" << QSizeF();
        QTest::newRow("too small to come to a point") << "__.1x1x" << QSizeF();
    }
    void theNamedMediumIsThePaper() {
        QFETCH(QString, medium);
        QFETCH(QSizeF, points);
        const PrintTarget target =
            DescribeTarget(QStringLiteral("Q"), QString(), std::nullopt, std::nullopt, medium);
        if (points.isEmpty()) {
            QVERIFY(!target.pageSize.isValid());
            QVERIFY(target.medium.isEmpty());
            return;
        }
        QVERIFY(target.pageSize.isValid());
        const QSizeF got = target.pageSize.size(QPageSize::Point);
        QVERIFY2(
            qAbs(got.width() - points.width()) < 0.5 && qAbs(got.height() - points.height()) < 0.5,
            qPrintable(QStringLiteral("%1 x %2").arg(got.width()).arg(got.height())));
        QCOMPARE(target.medium, medium);
        QVERIFY(!target.paperName.isEmpty());
    }
};

QTEST_MAIN(DefaultMediumTest)
#include "test_DefaultMedium.moc"
