/*
 * Checks how the system clipboard wrapper tells no text from an empty text: an emptied clipboard
 * or one with only an image gives no value, while an empty string that was set gives a value. Each
 * test puts the process-wide clipboard into a known state before it reads.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

#include "platform/desktop/Clipboard.h"

using namespace tabrino;

class ClipboardTest : public QObject {
    Q_OBJECT
private slots:
    void anEmptiedClipboardHoldsNoText();
    void anEmptyTextIsStillAText();
    void textComesBackWhole();
    void otherFormatsAreNoText();
};

void ClipboardTest::anEmptiedClipboardHoldsNoText() {
    SystemClipboard clipboard;
    clipboard.SetText(QStringLiteral("before"));
    clipboard.Clear();
    // The offscreen platform has no data at all after clear(); reading must not look inside.
    QCOMPARE(clipboard.Text(), std::nullopt);
    clipboard.Clear();
    QCOMPARE(clipboard.Text(), std::nullopt);
}

void ClipboardTest::anEmptyTextIsStillAText() {
    SystemClipboard clipboard;
    clipboard.Clear();
    clipboard.SetText(QString());
    QCOMPARE(clipboard.Text(), std::optional<QString>(QString()));
}

void ClipboardTest::textComesBackWhole() {
    SystemClipboard clipboard;
    // The NUL at the end shows that the length is kept, not just the part before a terminator.
    const QString text = QStringLiteral("\u00a9 1996\r\nDisk 2\tof 3") + QChar(0);
    clipboard.SetText(text);
    QCOMPARE(clipboard.Text(), std::optional<QString>(text));
    // Read through Qt as well, so the text must really be on the shared clipboard.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

void ClipboardTest::otherFormatsAreNoText() {
    SystemClipboard clipboard;
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    QGuiApplication::clipboard()->setMimeData(data);
    QCOMPARE(clipboard.Text(), std::nullopt);
}

QTEST_MAIN(ClipboardTest)
#include "test_Clipboard.moc"
