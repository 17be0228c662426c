// The built program on a real X server of its own (Xvfb): it starts with the About window alone,
// and Enter brings up the main window without the program ending in between.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "support/TestEnvironment.h"

namespace {

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// An X server on a display number it picks itself (-displayfd), for this test alone.
class PrivateXServer {
public:
    ~PrivateXServer() { Stop(server_); }

    bool Start(const QString& program) {
        server_.start(
            program, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1024x768x24")});
        if (!server_.waitForStarted(10000)) {
            return false;
        }
        QByteArray out;
        while (!out.contains('\n') && server_.waitForReadyRead(20000)) {
            out += server_.readAllStandardOutput();
        }
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok) {
            display_ = QStringLiteral(":%1").arg(number);
        }
        return ok;
    }
    QString Display() const { return display_; }
    QString Errors() { return QString::fromLocal8Bit(server_.readAllStandardError()); }

private:
    QProcess server_;
    QString display_;
};

class Xdotool {
public:
    Xdotool(QString program, QString display)
        : program_(std::move(program)), display_(std::move(display)) {}

    QString Run(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(env);
        tool.start(program_, arguments);
        tool.waitForFinished(10000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }

    // The names of the mapped windows that have a name, sorted.
    QStringList VisibleWindowNames() const {
        QStringList names;
        const QStringList ids = Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral(".")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            names << Run({QStringLiteral("getwindowname"), id});
        }
        names.sort();
        return names;
    }

    QString WindowNamed(const QString& name) const {
        return Run({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                    QStringLiteral("--name"), QStringLiteral("^%1$").arg(name)})
            .section(QLatin1Char('\n'), 0, 0);
    }

private:
    QString program_;
    QString display_;
};

}  // namespace

class ProgramUnderXTest : public QObject {
    Q_OBJECT
private slots:
    void startsWithTheAboutWindowAndEnterBringsUpTheMainWindow();
    void withADisplayVersionStillOnlyPrintsTheVersion();
};

void ProgramUnderXTest::startsWithTheAboutWindowAndEnterBringsUpTheMainWindow() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        TABRINO_SKIP_OR_FAIL(
            QStringLiteral("needs Xvfb and xdotool (scripts/debian-packages.txt)"));
    }
    const QString binaryDir = qEnvironmentVariable("TABRINO_BINARY_DIR");
    const QString program = QDir(binaryDir).filePath(QStringLiteral("tabrino"));
    if (binaryDir.isEmpty() || !QFileInfo(program).isExecutable()) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("the built program is not at ") + program);
    }
    PrivateXServer server;
    if (!server.Start(xvfb)) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("Xvfb did not start: ") + server.Errors());
    }
    const Xdotool x(xdotool, server.Display());

    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess tabrino;
    tabrino.setProcessEnvironment(env);
    tabrino.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tabrino.start(program, {});
    QVERIFY(tabrino.waitForStarted(10000));
    auto stopProgram = qScopeGuard([&] { Stop(tabrino); });

    const QStringList aboutAlone{QStringLiteral("About")};
    QTRY_COMPARE_WITH_TIMEOUT(x.VisibleWindowNames(), aboutAlone, 30000);
    const QString about = x.WindowNamed(QStringLiteral("About"));
    QVERIFY(!about.isEmpty());

    x.Run({QStringLiteral("windowfocus"), about});
    x.Run({QStringLiteral("key"), QStringLiteral("Return")});

    const QStringList mainAlone{QStringLiteral("Tabrino")};
    QTRY_COMPARE_WITH_TIMEOUT(x.VisibleWindowNames(), mainAlone, 30000);
    QCOMPARE(tabrino.state(), QProcess::Running);
}

void ProgramUnderXTest::withADisplayVersionStillOnlyPrintsTheVersion() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        TABRINO_SKIP_OR_FAIL(
            QStringLiteral("needs Xvfb and xdotool (scripts/debian-packages.txt)"));
    }
    const QString program =
        QDir(qEnvironmentVariable("TABRINO_BINARY_DIR")).filePath(QStringLiteral("tabrino"));
    if (!QFileInfo(program).isExecutable()) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("the built program is not at ") + program);
    }
    PrivateXServer server;
    if (!server.Start(xvfb)) {
        TABRINO_SKIP_OR_FAIL(QStringLiteral("Xvfb did not start: ") + server.Errors());
    }
    const Xdotool x(xdotool, server.Display());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server.Display());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess tabrino;
    tabrino.setProcessEnvironment(env);
    tabrino.start(program, {QStringLiteral("--version")});
    QVERIFY(tabrino.waitForFinished(20000));
    QCOMPARE(tabrino.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tabrino.exitCode(), 0);
    const QString out = QString::fromLocal8Bit(tabrino.readAllStandardOutput());
    QVERIFY2(QRegularExpression(QStringLiteral("^Tabrino [0-9]+\\.[0-9]+\\.[0-9]+\n$"))
                 .match(out)
                 .hasMatch(),
             qPrintable(out));
    QVERIFY(x.VisibleWindowNames().isEmpty());  // no window came up for it
}

QTEST_MAIN(ProgramUnderXTest)
#include "test_ProgramUnderX.moc"
