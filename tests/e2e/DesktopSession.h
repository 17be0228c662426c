#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <memory>

#include "support/PrivateDisplay.h"

namespace tabrino::test {

// The desktops the program is tried on, each started by the test itself.
enum class Desktop {
    XWithWindowManager,  // Xvfb with Debian's openbox
    XBare,               // Xvfb alone: no window manager at all
    WaylandNested,       // weston on its X11 backend inside a private Xvfb: a real seat
    WaylandHeadless,     // weston's headless backend: no seat, so no keys at all
};

inline const char* DesktopName(Desktop desktop) {
    switch (desktop) {
        case Desktop::XWithWindowManager:
            return "X with openbox";
        case Desktop::XBare:
            return "X without a window manager";
        case Desktop::WaylandNested:
            return "weston (X11 backend)";
        case Desktop::WaylandHeadless:
            return "weston (headless backend)";
    }
    return "";
}

// One private desktop session for one test: its own session bus (so its own accessibility bus),
// its own 0700 runtime folder, its own display server and, where asked, a window manager or a
// Wayland compositor. The program started in it is read back through the accessibility bus,
// as a screen reader reads it, and driven by real key and pointer events sent through the X
// server (XTEST, xdotool); under the nested compositor those events reach the program as
// Wayland input from weston's seat. Everything ends with this object.
class DesktopSession {
public:
    ~DesktopSession() {
        StopProcess(program_);
        StopProcess(compositor_);
        StopProcess(windowManager_);
        StopProcess(bus_);
    }

    // The tools this desktop needs, those missing named; empty when all are there.
    static QString Missing(Desktop desktop) {
        QStringList missing;
        auto need = [&missing](const QString& tool, const QString& package) {
            if (QStandardPaths::findExecutable(tool).isEmpty()) {
                missing << QStringLiteral("%1 (%2)").arg(tool, package);
            }
        };
        if (desktop != Desktop::WaylandHeadless) {
            need(QStringLiteral("Xvfb"), QStringLiteral("xvfb"));
            need(QStringLiteral("xdotool"), QStringLiteral("xdotool"));
            need(QStringLiteral("xwd"), QStringLiteral("x11-apps"));
            need(QStringLiteral("xwininfo"), QStringLiteral("x11-utils"));
        }
        if (desktop == Desktop::XWithWindowManager) {
            need(QStringLiteral("openbox"), QStringLiteral("openbox"));
            need(QStringLiteral("xprop"), QStringLiteral("x11-utils"));
        }
        if (desktop == Desktop::WaylandNested || desktop == Desktop::WaylandHeadless) {
            need(QStringLiteral("weston"), QStringLiteral("weston"));
            if (!QFile::exists(WaylandPlugin())) {
                missing << QStringLiteral("Qt's Wayland platform plugin (qt6-wayland)");
            }
        }
        need(QStringLiteral("dbus-daemon"), QStringLiteral("dbus"));
        if (!QFile::exists(QStringLiteral("/usr/libexec/at-spi-bus-launcher"))) {
            missing << QStringLiteral("at-spi-bus-launcher (at-spi2-core)");
        }
        QProcess python;
        python.start(Python(), {QStringLiteral("-c"), QStringLiteral("import pyatspi")});
        if (!python.waitForFinished(20000) || python.exitCode() != 0) {
            missing << QStringLiteral("pyatspi for %1 (python3-pyatspi, gir1.2-atspi-2.0)")
                           .arg(Python());
        }
        return missing.join(QStringLiteral(", "));
    }

    // Starts the bus, the display server (on X, with a screen of `screen`, Xvfb's
    // WIDTHxHEIGHTxDEPTH) and the desktop's own parts; false, with Error(), when one does not come
    // up.
    bool Start(Desktop desktop, const QString& screen = QStringLiteral("1024x768x24")) {
        desktop_ = desktop;
        screen_ = screen;
        if (!runtime_.isValid() ||
            !QFile::setPermissions(runtime_.path(),
                                   QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            return Fail(QStringLiteral("no private runtime folder"));
        }
        env_ = QProcessEnvironment::systemEnvironment();
        env_.remove(QStringLiteral("DISPLAY"));
        env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        return StartBus() && StartDisplay() && StartWindowManager() && StartCompositor();
    }
    QString Error() const { return error_; }
    Desktop Kind() const { return desktop_; }
    bool Wayland() const {
        return desktop_ == Desktop::WaylandNested || desktop_ == Desktop::WaylandHeadless;
    }
    // Whether keys and the pointer can be driven on this desktop.
    bool HasInput() const { return desktop_ != Desktop::WaylandHeadless; }
    // The X server's name for what runs on X (the program, or the compositor); "" on headless.
    QString XDisplay() const { return x_.Display(); }

    // Starts the built `program` with `arguments` in this session, accessibility always on;
    // `overrides` replace the session's own variables.
    bool Launch(const QString& program, const QStringList& arguments = {},
                const QProcessEnvironment& overrides = {}) {
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
        if (Wayland()) {
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), kWaylandSocket);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
            // In the sanitizer build: Qt's Wayland plugin leaves its display connection, keymap
            // and clipboard offers to the process's end and is unloaded before the leak check,
            // so that check would report Qt's objects, not the program's. The X runs keep it.
            const QString sanitizer = env.value(QStringLiteral("ASAN_OPTIONS"));
            if (!sanitizer.isEmpty()) {
                env.insert(QStringLiteral("ASAN_OPTIONS"),
                           sanitizer + QStringLiteral(":detect_leaks=0"));
            }
        } else {
            env.insert(QStringLiteral("DISPLAY"), x_.Display());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        }
        const QStringList replaced = overrides.keys();
        for (const QString& key : replaced) {
            env.insert(key, overrides.value(key));
        }
        program_.setProcessEnvironment(env);
        program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program_.start(program, arguments);
        return program_.waitForStarted(10000);
    }
    QProcess& Program() { return program_; }
    // Where each of the program's threads stands, as gdb reads it, for the message of a program
    // that did not end when it should have; "" without gdb or a running program.
    QString ProgramStacks() const {
        const QString gdb = QStandardPaths::findExecutable(QStringLiteral("gdb"));
        if (gdb.isEmpty() || program_.state() != QProcess::Running) {
            return {};
        }
        QProcess tool;
        tool.start(gdb, {QStringLiteral("-batch"), QStringLiteral("-p"),
                         QString::number(program_.processId()), QStringLiteral("-ex"),
                         QStringLiteral("thread apply all bt 16")});
        if (!tool.waitForFinished(60000)) {
            tool.kill();
            tool.waitForFinished(3000);
        }
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

    // The probe's answer to `arguments` (tests/e2e/atspi_probe.py), or a null document
    // when the program or the object asked for is not (yet) there.
    QJsonDocument Probe(const QStringList& arguments) const {
        QProcess probe;
        probe.setProcessEnvironment(env_);
        probe.start(Python(), QStringList{ProbeScript()} + arguments);
        if (!probe.waitForFinished(20000) || probe.exitCode() != 0) {
            probe.kill();
            probe.waitForFinished(3000);
            return {};
        }
        return QJsonDocument::fromJson(probe.readAllStandardOutput());
    }
    // The names of the program's showing windows, sorted.
    QStringList Windows() const {
        return Probe({QStringLiteral("windows")}).toVariant().toStringList();
    }
    // The names of the program's active windows: the one the keyboard goes to, if it is one of
    // the program's.
    QStringList ActiveWindows() const {
        return Probe({QStringLiteral("active")}).toVariant().toStringList();
    }
    // Each line's text, or "" for all when the program cannot be read.
    QStringList Texts() const {
        const QJsonObject lines = Probe({QStringLiteral("lines")}).object();
        QStringList texts;
        for (int i = 1; i <= 8; ++i) {
            texts << lines.value(QStringLiteral("Line %1").arg(i))
                         .toObject()
                         .value(QStringLiteral("text"))
                         .toString();
        }
        return texts;
    }
    // The number (1 to 8) of the line that has the keyboard focus, 0 for none.
    int FocusedLine() const {
        const QJsonObject lines = Probe({QStringLiteral("lines")}).object();
        for (int i = 1; i <= 8; ++i) {
            if (lines.value(QStringLiteral("Line %1").arg(i))
                    .toObject()
                    .value(QStringLiteral("focused"))
                    .toBool()) {
                return i;
            }
        }
        return 0;
    }
    // The text selected in line `number` (1 to 8).
    QString SelectedText(int number) const {
        return Probe({QStringLiteral("lines")})
            .object()
            .value(QStringLiteral("Line %1").arg(number))
            .toObject()
            .value(QStringLiteral("selected"))
            .toString();
    }

    // Keys (xdotool names) to whatever has the keyboard focus, the way a keyboard sends them.
    void Keys(const QStringList& keys) const {
        x_.Xdotool(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
            keys);
    }
    void Type(const QString& text) const {
        x_.Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
    }

    // Puts the keyboard focus into line `number` (1 to 8) as the user would: on X a click near
    // the line's right end (past its text, so the caret goes to the end); under the compositor,
    // where a client cannot learn where its window is, the accessibility bus's focus request,
    // which leaves the caret where it was.
    bool ClickLine(int number) const {
        const QString name = QStringLiteral("Line %1").arg(number);
        if (Wayland()) {
            return !Probe({QStringLiteral("focus"), name}).isNull();
        }
        const QJsonObject box =
            Probe({QStringLiteral("find"), QStringLiteral("text"), name}).object();
        if (box.isEmpty()) {
            return false;
        }
        const int x =
            box.value(QStringLiteral("x")).toInt() + box.value(QStringLiteral("width")).toInt() - 6;
        const int y = box.value(QStringLiteral("y")).toInt() +
                      box.value(QStringLiteral("height")).toInt() / 2;
        x_.Xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(x),
                    QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
        return true;
    }

    // The colour the screen shows at the right end of line `number` (1 to 8), read from the X
    // server's own picture of the screen; invalid where that cannot be read (Wayland).
    QColor LineBackground(int number) const {
        if (Wayland()) {
            return {};
        }
        const QJsonObject box = Probe({QStringLiteral("find"), QStringLiteral("text"),
                                       QStringLiteral("Line %1").arg(number)})
                                    .object();
        if (box.isEmpty()) {
            return {};
        }
        return ScreenPixel(
            box.value(QStringLiteral("x")).toInt() + box.value(QStringLiteral("width")).toInt() - 8,
            box.value(QStringLiteral("y")).toInt() +
                box.value(QStringLiteral("height")).toInt() / 2);
    }

    // The rectangle the user sees of the X window named `name` (its frame included, as the
    // window manager reports the frame's extents in _NET_FRAME_EXTENTS), in screen pixels;
    // null when there is no such window or no window manager has framed it.
    QRect FrameOnScreen(const QString& name) const {
        const QString window = x_.WindowNamed(name);
        if (window.isEmpty()) {
            return {};
        }
        const QString info = OnX(QStringLiteral("xwininfo"), {QStringLiteral("-id"), window});
        auto value = [&info](const char* key) {
            const QRegularExpression pattern(QString::fromLatin1(key) +
                                             QStringLiteral(":\\s*(-?[0-9]+)"));
            return pattern.match(info).captured(1).toInt();
        };
        QRect client(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
                     value("Height"));
        const QRegularExpressionMatch extents =
            QRegularExpression(QStringLiteral("= ([0-9]+), ([0-9]+), ([0-9]+), ([0-9]+)"))
                .match(OnX(QStringLiteral("xprop"),
                           {QStringLiteral("-id"), window, QStringLiteral("_NET_FRAME_EXTENTS")}));
        if (!extents.hasMatch()) {
            return {};
        }
        client.adjust(-extents.captured(1).toInt(), -extents.captured(3).toInt(),
                      extents.captured(2).toInt(), extents.captured(4).toInt());
        return client;
    }

    // Runs `program` on this session's X display; its standard output.
    QString OnX(const QString& program, const QStringList& arguments) const {
        QProcess tool;
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("DISPLAY"), x_.Display());
        tool.setProcessEnvironment(env);
        tool.start(program, arguments);
        tool.waitForFinished(20000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }

private:
    static constexpr const char* kWaylandSocket = "tabrino-test";

    static QString Python() {
        // The distribution's interpreter, which has its python3-pyatspi, ahead of any other
        // python3 on the PATH.
        const QString system = QStringLiteral("/usr/bin/python3");
        return QFile::exists(system) ? system
                                     : QStandardPaths::findExecutable(QStringLiteral("python3"));
    }
    static QString ProbeScript() {
        return QDir(qEnvironmentVariable("TABRINO_SOURCE_DIR"))
            .filePath(QStringLiteral("tests/e2e/atspi_probe.py"));
    }
    static QString WaylandPlugin() {
        return QStringLiteral(
            "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so");
    }

    bool Fail(const QString& why) {
        error_ = why;
        return false;
    }

    bool StartBus() {
        const QString address =
            QStringLiteral("unix:path=") + runtime_.filePath(QStringLiteral("bus"));
        bus_.setProcessEnvironment(env_);
        bus_.start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address=1"), QStringLiteral("--address=") + address});
        QByteArray out;
        while (!out.contains('\n') && bus_.waitForReadyRead(20000)) {
            out += bus_.readAllStandardOutput();
        }
        if (!out.contains('\n')) {
            return Fail(QStringLiteral("the session bus did not start: ") +
                        QString::fromLocal8Bit(bus_.readAllStandardError()));
        }
        env_.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                    QString::fromLocal8Bit(out.left(out.indexOf('\n'))).trimmed());
        return true;
    }

    bool StartDisplay() {
        if (desktop_ == Desktop::WaylandHeadless) {
            return true;
        }
        if (!x_.Start(QStandardPaths::findExecutable(QStringLiteral("Xvfb")), screen_)) {
            return Fail(QStringLiteral("Xvfb did not start: ") + x_.Errors());
        }
        return true;
    }

    bool StartWindowManager() {
        if (desktop_ != Desktop::XWithWindowManager) {
            return true;
        }
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("DISPLAY"), x_.Display());
        windowManager_.setProcessEnvironment(env);
        windowManager_.setProcessChannelMode(QProcess::MergedChannels);
        windowManager_.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!windowManager_.waitForStarted(10000)) {
            return Fail(QStringLiteral("openbox did not start"));
        }
        // The window manager is there once it has put up its check window on the root; on a
        // busy machine that can take a while, so the wait is bounded by time, not by tries.
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && windowManager_.state() == QProcess::Running) {
            if (OnX(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QStringLiteral("window id"))) {
                return true;
            }
            windowManager_.waitForFinished(100);
        }
        return Fail(QStringLiteral("openbox did not take over the display: ") +
                    QString::fromLocal8Bit(windowManager_.readAll()));
    }

    bool StartCompositor() {
        if (!Wayland()) {
            return true;
        }
        QProcessEnvironment env = env_;
        QStringList arguments{QStringLiteral("--socket=") + kWaylandSocket,
                              QStringLiteral("--width=1024"), QStringLiteral("--height=768")};
        if (desktop_ == Desktop::WaylandHeadless) {
            arguments << QStringLiteral("--backend=headless-backend.so");
        } else {
            env.insert(QStringLiteral("DISPLAY"), x_.Display());
            arguments << QStringLiteral("--backend=x11-backend.so")
                      << QStringLiteral("--use-pixman");
        }
        compositor_.setProcessEnvironment(env);
        compositor_.setProcessChannelMode(QProcess::MergedChannels);
        compositor_.start(QStringLiteral("weston"), arguments);
        if (!compositor_.waitForStarted(10000)) {
            return Fail(QStringLiteral("weston did not start"));
        }
        const QString socket = runtime_.filePath(QString::fromLatin1(kWaylandSocket));
        for (int tries = 0; tries < 200 && !QFile::exists(socket); ++tries) {
            compositor_.waitForFinished(100);
        }
        if (!QFile::exists(socket) || compositor_.state() != QProcess::Running) {
            return Fail(QStringLiteral("weston did not open its socket: ") +
                        QString::fromLocal8Bit(compositor_.readAll()));
        }
        if (desktop_ == Desktop::WaylandNested) {
            // The compositor's window on the X server has the X keyboard focus, so that the
            // keys sent through the X server reach weston's seat.
            QString window;
            for (int tries = 0; tries < 200 && window.isEmpty(); ++tries) {
                window = WestonWindow();
                QThread::msleep(50);
            }
            if (window.isEmpty()) {
                return Fail(QStringLiteral("weston's window did not come up"));
            }
            x_.Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
            x_.Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                        QStringLiteral("1"), QStringLiteral("1")});
        }
        return true;
    }

    // The X window weston draws its output into, from the root's children; "" until it is up.
    QString WestonWindow() const {
        const QStringList children =
            OnX(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")})
                .split(QLatin1Char('\n'));
        for (const QString& child : children) {
            if (child.contains(QLatin1String("\"Weston Compositor"))) {
                return child.trimmed().section(QLatin1Char(' '), 0, 0);
            }
        }
        return {};
    }

    // One pixel of the X server's screen, from xwd's picture of the root window: a ZPixmap of
    // TrueColor pixels, bits_per_pixel / 8 bytes each in the server's byte order (Xvfb's
    // 24-bit screen gives 3 bytes, blue first), rows bytes_per_line apart.
    QColor ScreenPixel(int x, int y) const {
        QProcess xwd;
        QProcessEnvironment env = env_;
        env.insert(QStringLiteral("DISPLAY"), x_.Display());
        xwd.setProcessEnvironment(env);
        xwd.start(QStringLiteral("xwd"), {QStringLiteral("-root"), QStringLiteral("-silent")});
        if (!xwd.waitForFinished(20000)) {
            return {};
        }
        const QByteArray picture = xwd.readAllStandardOutput();
        constexpr int kHeaderFields = 25;
        if (picture.size() < kHeaderFields * 4) {
            return {};
        }
        auto field = [&picture](int index) {
            return qFromBigEndian<quint32>(picture.constData() + index * 4);
        };
        const quint32 headerSize = field(0);
        const quint32 width = field(4);
        const quint32 height = field(5);
        const bool lowByteFirst = field(7) == 0;
        const quint32 bytesPerPixel = field(11) / 8;
        const quint32 bytesPerLine = field(12);
        const quint32 colours = field(19);
        constexpr quint32 kColourEntry = 12;
        if (bytesPerPixel < 3 || bytesPerPixel > 4 || x < 0 || y < 0 || quint32(x) >= width ||
            quint32(y) >= height) {
            return {};
        }
        const qint64 offset = qint64(headerSize) + qint64(colours) * kColourEntry +
                              qint64(y) * bytesPerLine + qint64(x) * bytesPerPixel;
        if (offset + bytesPerPixel > picture.size()) {
            return {};
        }
        quint32 pixel = 0;
        for (quint32 i = 0; i < bytesPerPixel; ++i) {
            const auto byte = quint32(quint8(picture.at(offset + i)));
            pixel = lowByteFirst ? pixel | (byte << (8 * i)) : (pixel << 8) | byte;
        }
        return QColor::fromRgb(QRgb(pixel & 0xFFFFFFU));
    }

    Desktop desktop_ = Desktop::XBare;
    QString screen_;
    QTemporaryDir runtime_;
    QProcessEnvironment env_;
    QProcess bus_;
    PrivateDisplay x_;
    QProcess windowManager_;
    QProcess compositor_;
    QProcess program_;
    QString error_;
};

}  // namespace tabrino::test
