#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>

#include "support/TestEnvironment.h"

namespace tabrino::test {

// Where Xvfb is, when both it and xdotool are installed; empty otherwise.
inline QString XvfbWithXdotool() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    return QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty() ? QString() : xvfb;
}

// In a test function: declares `program`, the built program, and `xvfb`, an Xvfb that comes
// with xdotool; without either the test skips (under CI it fails), saying which is missing.
#define TABRINO_REQUIRE_PROGRAM_AND_XVFB(program, xvfb)                              \
    const QString xvfb = ::tabrino::test::XvfbWithXdotool();                         \
    if (xvfb.isEmpty()) {                                                            \
        TABRINO_SKIP_OR_FAIL(                                                        \
            QStringLiteral("needs Xvfb and xdotool (scripts/debian-packages.txt)")); \
    }                                                                                \
    QString program##Missing;                                                        \
    const QString program = ::tabrino::test::BuiltProgram(program##Missing);         \
    if (program.isEmpty()) {                                                         \
        TABRINO_SKIP_OR_FAIL(program##Missing);                                      \
    }

// Asks `process` to end, and ends it if it does not within a few seconds.
inline void StopProcess(QProcess& process) {
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

// An X server (Xvfb) on a display number it picks itself (-displayfd), for one test alone;
// it ends with this object. It never resets (-noreset): by default an X server starts over each
// time its last client leaves, and drops whatever client connects meanwhile, so that a program
// starting just as an xdotool call ends would find no display.
class PrivateDisplay {
public:
    ~PrivateDisplay() { StopProcess(server_); }

    // Starts `program` (Xvfb) with one screen of `screen` (width x height x depth) and waits for
    // it to say its display number; false when it does not.
    bool Start(const QString& program, const QString& screen = QStringLiteral("1024x768x24")) {
        server_.start(
            program, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                      QStringLiteral("0"), screen});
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
    // Points this process's windows at the display; call it before the application object
    // exists, so that Qt's xcb platform opens this server.
    void UseForThisProcess() const {
        qputenv("DISPLAY", display_.toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
    QString Errors() { return QString::fromLocal8Bit(server_.readAllStandardError()); }

    // xdotool on this display; its output, trimmed.
    QString Xdotool(const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display_);
        tool.setProcessEnvironment(env);
        tool.start(QStringLiteral("xdotool"), arguments);
        tool.waitForFinished(10000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    }

    // The first mapped window whose whole name is `name`, or "".
    QString WindowNamed(const QString& name) const {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"),
                        QStringLiteral("^%1$").arg(QRegularExpression::escape(name))})
            .section(QLatin1Char('\n'), 0, 0);
    }

    // The first mapped window named `name` once `program` has put it up, or "" when it has not
    // within `timeoutMs`, or has ended first (its own messages then tell why).
    QString WaitForWindow(const QString& name, const QProcess& program,
                          int timeoutMs = 60000) const {
        const QDeadlineTimer deadline(timeoutMs);
        for (;;) {
            const QString window = WindowNamed(name);
            if (!window.isEmpty() || program.state() != QProcess::Running ||
                deadline.hasExpired()) {
                return window;
            }
            QTest::qWait(100);
        }
    }

    // The names of the mapped windows that have a name, sorted.
    QStringList VisibleWindowNames() const {
        QStringList names;
        const QStringList ids = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral(".")})
                                    .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            names << Xdotool({QStringLiteral("getwindowname"), id});
        }
        names.sort();
        return names;
    }

    // Focuses `window`, then sends it the keys (xdotool key names).
    void Keys(const QString& window, const QStringList& keys) const {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        Xdotool(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
            keys);
    }

private:
    QProcess server_;
    QString display_;
};

}  // namespace tabrino::test
