// Print Label in the built program on an X server of its own (Xvfb), against a private print
// scheduler, driven from the keyboard as a user would: Ctrl+P, Enter in the set-up dialog, then
// 3 and Enter in the Print dialog.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "support/CupsScheduler.h"
#include "support/PrivateDisplay.h"
#include "support/TestEnvironment.h"

using tabrino::test::CupsScheduler;
using tabrino::test::PrivateDisplay;

// The one test runs as a single chain of dialogs, each answered only once its window is found by
// title, because a key sent earlier would have no window to go to.
class PrintUnderXTest : public QObject {
    Q_OBJECT
private slots:
    void threeCopiesFromTheKeyboardAreThreeTitledJobs();

private:
    // A member rather than a local, so it is still there while the program and its display are
    // being torn down.
    CupsScheduler cups_;
};

void PrintUnderXTest::threeCopiesFromTheKeyboardAreThreeTitledJobs() {
    TABRINO_REQUIRE_PROGRAM_AND_XVFB(program, xvfb);
    if (!cups_.Start()) {
        TABRINO_SKIP_OR_FAIL(cups_.Error());
    }
    PrivateDisplay x;
    if (!x.Start(xvfb)) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("Xvfb did not start: ") + x.Errors());
    }
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The scheduler's CUPS_SERVER and private HOME are already in this process's environment.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), x.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    QProcess tabrino;
    tabrino.setProcessEnvironment(env);
    tabrino.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tabrino.start(program, {});
    QVERIFY(tabrino.waitForStarted(10000));
    auto stop = qScopeGuard([&tabrino] {
        tabrino.kill();
        tabrino.waitForFinished(3000);
    });

    // Each window as the program puts it up; a program that ended fails the wait at once.
    const auto window = [&x, &tabrino](const QString& name) {
        QString id = x.WaitForWindow(name, tabrino);
        if (id.isEmpty()) {
            qWarning("no window \"%s\" came up", qPrintable(name));
        }
        return id;
    };
    const QString about = window(QStringLiteral("About"));
    QVERIFY(!about.isEmpty());
    x.Keys(about, {QStringLiteral("Return")});
    const QString main = window(QStringLiteral("Tabrino"));
    QVERIFY(!main.isEmpty());
    // Line 1 has the focus.
    x.Keys(main, {QStringLiteral("D"), QStringLiteral("I"), QStringLiteral("S"),
                  QStringLiteral("K"), QStringLiteral("space"), QStringLiteral("1")});
    const qsizetype before = cups_.JobFiles().size();
    x.Keys(main, {QStringLiteral("ctrl+p")});

    const QString setUpName = CupsScheduler::Queue() + QStringLiteral(" on file:///dev/null");
    const QString setUp = window(setUpName);
    QVERIFY(!setUp.isEmpty());
    x.Keys(setUp, {QStringLiteral("Return")});
    const QString print = window(QStringLiteral("Print"));
    QVERIFY(!print.isEmpty());
    x.Keys(print, {QStringLiteral("3"), QStringLiteral("Return")});

    QVERIFY(cups_.WaitForJobs(static_cast<int>(before) + 3));
    const QStringList files = cups_.JobFiles().mid(before);
    QCOMPARE(files.size(), 3);
    for (const QString& file : files) {
        const auto info = cups_.PdfInfo(file);
        QCOMPARE(info.value(QStringLiteral("Pages")), QStringLiteral("1"));
        // Enter took the set-up dialog's paper as it opened: the sample driver's US Letter.
        QVERIFY2(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792")),
                 qPrintable(info.value(QStringLiteral("Page size"))));
        QVERIFY(cups_.PdfToText(file).contains(QStringLiteral("DISK 1")));
    }
    const auto jobs = cups_.Jobs();
    QCOMPARE(jobs.size(), 3);
    for (int copy = 1; copy <= 3; ++copy) {
        QCOMPARE(jobs.at(copy - 1).value(QStringLiteral("job-name")),
                 QStringLiteral("Tabrino label, copy %1 of 3").arg(copy));
        QCOMPARE(jobs.at(copy - 1).value(QStringLiteral("copies")), QStringLiteral("1"));
    }
    QCOMPARE(tabrino.state(), QProcess::Running);
}

QTEST_MAIN(PrintUnderXTest)
#include "test_PrintUnderX.moc"
