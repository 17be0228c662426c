// The profile buffer both profiles fill: the whole entry and a NUL, whatever the buffer held.
#include <QtTest>

#include "platform/SystemImports.h"

using namespace tabrino;

class SystemImportsTest : public QObject {
    Q_OBJECT
private slots:
    void profileTextIsCopiedWholeWithANul_data();
    void profileTextIsCopiedWholeWithANul();
};

void SystemImportsTest::profileTextIsCopiedWholeWithANul_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<int>("grownTo");  // the buffer's size afterwards
    QTest::newRow("empty") << "" << 8 << 8;
    QTest::newRow("fits, longer text left behind") << "abc" << 8 << 8;
    QTest::newRow("exactly fills it with the NUL") << "abcdefg" << 8 << 8;
    QTest::newRow("one byte too long for the NUL") << "abcdefgh" << 8 << 9;
    // Two ASCII letters and three two-byte characters make 8 bytes of UTF-8, 9 with the NUL; a
    // size taken from the 5 characters would come out too small.
    QTest::newRow("two-byte characters past the end") << "abäää" << 4 << 9;
    QTest::newRow("a four-byte character into an empty buffer") << "a😀" << 0 << 6;
    QTest::newRow("longer than the old 126-byte bound")
        << QStringLiteral("Labels,Labels,") + QString(300, QLatin1Char('u')) << 128 << 315;
}

void SystemImportsTest::profileTextIsCopiedWholeWithANul() {
    QFETCH(QString, value);
    QFETCH(int, bufferSize);
    QFETCH(int, grownTo);
    // The 'x' filling matters: a buffer of zeros would pass the NUL check below even if the call
    // had written no NUL.
    QByteArray buffer(bufferSize, 'x');
    const int count = CopyProfileText(value, buffer);
    QCOMPARE(count, value.toUtf8().size());
    QCOMPARE(buffer.size(), grownTo);
    QCOMPARE(buffer.at(count), '\0');
    // Reading stops at the first NUL, so the 'x' bytes still standing behind a short text such as
    // "abc" must not show up here.
    QCOMPARE(TextUpToNul(buffer), value);
}

QTEST_MAIN(SystemImportsTest)
#include "test_SystemImports.moc"
