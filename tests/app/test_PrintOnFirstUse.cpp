// The built program leaves printing unloaded until it is asked for: it does not link libcups
// nor its print module, and while its About window is up neither is mapped into it. Nor does it
// link Qt Svg, since the build renders every picture (Qt's own image plugins may still map it).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/PrintModuleLoader.h"
#include "support/PrivateDisplay.h"
#include "support/TestEnvironment.h"

namespace {

// Checks in two ways that the printing libraries stay out of the program: ldd lists what the
// executable links, and /proc shows what is mapped into it while it runs. Both tests pass the
// listing through Found and expect an empty result. Each first looks for libQt6Widgets in its
// listing, because an empty or wrong listing would otherwise pass. The second test needs an X
// server of its own, and has to wait for the window before it reads the maps.
QString Program() {
    return QDir(qEnvironmentVariable("TABRINO_BINARY_DIR")).filePath(QStringLiteral("tabrino"));
}

// The libraries that load only with printing.
const QStringList& Printing() {
    // Takes the module's file name from the loader itself, so the check follows if that name
    // changes.
    static const QStringList names{QStringLiteral("libcups"),
                                   tabrino::PrintModuleLoader::FileName()};
    return names;
}

// Returns the names that occur anywhere in the listing, so "libcups.so.2" counts as "libcups".
// Comparing the result with an empty list makes a failure print the libraries that were found.
QStringList Found(const QString& listing, const QStringList& names) {
    QStringList found;
    for (const QString& name : names) {
        if (listing.contains(name)) {
            found << name;
        }
    }
    return found;
}

}  // namespace

class PrintOnFirstUseTest : public QObject {
    Q_OBJECT
private slots:
    void theProgramDoesNotLinkPrinting();
    void theAboutWindowComesUpWithoutPrintingMapped();
};

void PrintOnFirstUseTest::theProgramDoesNotLinkPrinting() {
    const QString ldd = QStandardPaths::findExecutable(QStringLiteral("ldd"));
    if (ldd.isEmpty()) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("needs ldd (libc-bin)"));
    }
    QVERIFY2(QFileInfo(Program()).isExecutable(), qPrintable(Program()));
    QProcess lister;
    lister.start(ldd, {Program()});
    QVERIFY(lister.waitForFinished(20000));
    QCOMPARE(lister.exitCode(), 0);
    const QString libraries = QString::fromLocal8Bit(lister.readAllStandardOutput());
    QVERIFY2(libraries.contains(QStringLiteral("libQt6Widgets")), qPrintable(libraries));
    QCOMPARE(Found(libraries, Printing() + QStringList{QStringLiteral("libQt6Svg")}),
             QStringList());
}

void PrintOnFirstUseTest::theAboutWindowComesUpWithoutPrintingMapped() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        TABRINO_SKIP_OR_FAIL(
            QStringLiteral("needs Xvfb and xdotool (scripts/debian-packages.txt)"));
    }
    QVERIFY2(QFileInfo(Program()).isExecutable(), qPrintable(Program()));
    tabrino::test::PrivateDisplay display;
    if (!display.Start(xvfb)) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("Xvfb did not start: ") + display.Errors());
    }
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess tabrino;
    tabrino.setProcessEnvironment(env);
    tabrino.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tabrino.start(Program(), {});
    QVERIFY(tabrino.waitForStarted(10000));
    // Runs on every way out, including the return from a failed check, and asks the program to end
    // before killing it. Declared after display, it stops the program while the X server is still
    // up.
    auto stop = qScopeGuard([&] {
        tabrino.terminate();
        if (!tabrino.waitForFinished(3000)) {
            tabrino.kill();
            tabrino.waitForFinished(3000);
        }
    });

    // The maps are read only once the window is up; earlier, the start-up code might not have
    // loaded everything yet.
    QVERIFY2(!display.WaitForWindow(QStringLiteral("About"), tabrino).isEmpty(),
             "no About window (the program's own messages above tell why)");
    QFile maps(QStringLiteral("/proc/%1/maps").arg(tabrino.processId()));
    QVERIFY2(maps.open(QIODevice::ReadOnly), qPrintable(maps.fileName()));
    const QString mapped = QString::fromLocal8Bit(maps.readAll());
    QVERIFY2(mapped.contains(QStringLiteral("libQt6Widgets")), "the maps are not the program's");
    QCOMPARE(Found(mapped, Printing()), QStringList());
    // Shows that the program had not ended by itself while its maps were being read.
    QCOMPARE(tabrino.state(), QProcess::Running);
}

QTEST_MAIN(PrintOnFirstUseTest)
#include "test_PrintOnFirstUse.moc"
