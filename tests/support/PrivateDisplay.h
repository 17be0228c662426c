#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace tabrino::test {

// An X server (Xvfb) on a display number it picks itself (-displayfd), for one test alone;
// it ends with this object.
class PrivateDisplay {
public:
    ~PrivateDisplay() {
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(3000)) {
                server_.kill();
                server_.waitForFinished(3000);
            }
        }
    }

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
