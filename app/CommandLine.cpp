#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "app/Translations.h"

namespace tabrino {

namespace {

// The texts of this file under one context, through a tr() that lupdate can find.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

void DescribeProgram(QCommandLineParser& parser) {
    parser.setApplicationDescription(Tr::tr("Prints labels for 3 1/2 inch diskettes."));
    // "-platform" and the other options Qt reads for itself are words, not letters to combine.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// The options Qt itself takes from the command line of a widget program, as --help-all lists
// them.
QString QtOptionsHelp() {
    return Tr::tr(
        "\nQt's own options:\n"
        "  -platform NAME[:OPTIONS]  the windowing system: xcb (X11), wayland, offscreen, ...\n"
        "  -display NAME             the X11 display to show the windows on (as DISPLAY)\n"
        "  -platformtheme NAME       the desktop theme plugin to use\n"
        "  -style NAME               the widget style (for example Fusion)\n"
        "  -stylesheet FILE          a Qt style sheet for the windows\n"
        "  -reverse                  lays the windows out from right to left\n"
        "  -qwindowgeometry GEOMETRY the first window's place and size (WIDTHxHEIGHT+X+Y)\n"
        "  -qwindowtitle TITLE       the first window's title\n");
}

// The options Qt itself takes from a widget program's command line on X11 and Wayland, known to
// the first parse so that they are neither reported as unknown nor their values taken for stray
// arguments. Qt takes them out itself when it makes the application object.
void AddQtOptions(QCommandLineParser& parser) {
    const auto add = [&parser](const char* name, bool takesValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        if (takesValue) {
            option.setValueName(QStringLiteral("VALUE"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "geometry", "qwindowtitle", "title", "qwindowicon", "icon", "session", "display", "name",
          "visual", "style", "stylesheet", "qmljsdebugger"}) {
        add(name, true);
    }
    for (const char* name : {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"}) {
        add(name, false);
    }
}

void TellError(const QString& line) {
    std::fprintf(stderr, "tabrino: %s\n", qPrintable(line));
}

// --help and --version answer at once, with no display needed, and an option the program does
// not know or an argument it does not take ends it (status 2): all before the windowing system is
// reached.
std::optional<int> AnswerCommandLine() {
    QCommandLineParser parser;
    DescribeProgram(parser);
    AddQtOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        TellError(parser.errorText());  // in Qt's words, which Qt's translation carries
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        if (parser.isSet(QStringLiteral("help-all"))) {
            std::fputs(qPrintable(QtOptionsHelp()), stdout);
        }
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        TellError(Tr::tr("unexpected argument \"%1\": Tabrino takes no file names or other "
                         "arguments (tabrino --help lists its options)")
                      .arg(parser.positionalArguments().constFirst()));
        return 2;
    }
    return std::nullopt;
}

// The windowing systems Qt will try, in order: QT_QPA_PLATFORM, or a -platform argument, which
// wins ("wayland;xcb", each with its options after a colon).
QStringList RequestedPlatforms(int argc, char* argv[]) {
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) {
            platform = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

bool HasDisplayArgument(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-display") || argument == QLatin1String("--display")) {
            return true;
        }
    }
    return false;
}

// On X11 and Wayland (the desktop's default), a session without a display server to reach would
// make Qt abort; a platform of another kind (offscreen, vnc, ...) needs none.
bool DisplayReachable(int argc, char* argv[]) {
    const QStringList platforms = RequestedPlatforms(argc, argv);
    for (const QString& platform : platforms) {
        if (!platform.startsWith(QLatin1String("xcb")) &&
            !platform.startsWith(QLatin1String("wayland"))) {
            return true;
        }
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || HasDisplayArgument(argc, argv);
}

QString PluginFile(const QString& name) {
    return QDir(QLibraryInfo::path(QLibraryInfo::PluginsPath))
        .filePath(QStringLiteral("platforms/libq%1.so").arg(name));
}

bool PlatformInstalled(const QString& name) {
    // "wayland" is a key of the generic Wayland plugin, not a file name of its own.
    return QFile::exists(
        PluginFile(name == QLatin1String("wayland") ? QStringLiteral("wayland-generic") : name));
}

// The windowing systems asked for, by name, that Qt has no plugin for: all of them, or none.
QStringList UnknownPlatforms(int argc, char* argv[]) {
    QStringList unknown;
    const QStringList platforms = RequestedPlatforms(argc, argv);
    for (const QString& platform : platforms) {
        const QString name = platform.section(QLatin1Char(':'), 0, 0);
        if (PlatformInstalled(name)) {
            return {};
        }
        unknown << name;
    }
    return unknown;
}

// Wayland asked for by QT_QPA_PLATFORM alone, in a session that can also reach X (XWayland):
// where Qt cannot start on Wayland (no Wayland plugin, no compositor to reach), X is tried
// next instead of the program ending there.
void AddXAfterWayland() {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (platform.isEmpty() || qEnvironmentVariableIsEmpty("DISPLAY") ||
        platform.contains(QLatin1String("xcb"))) {
        return;
    }
    const QStringList names = platform.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& name : names) {
        if (!name.startsWith(QLatin1String("wayland"))) {
            return;
        }
    }
    qputenv("QT_QPA_PLATFORM", (platform + QStringLiteral(";xcb")).toLocal8Bit());
}

// The one line that says why no window can be shown, when Qt finds no windowing system it can
// start on.
QString NoDisplayLine(int argc, char* argv[]) {
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (const QStringList unknown = UnknownPlatforms(argc, argv); !unknown.isEmpty()) {
        return Tr::tr(
                   "no display could be opened: Qt has no windowing system named \"%1\" "
                   "(QT_QPA_PLATFORM or -platform); xcb is X11, wayland is Wayland")
            .arg(unknown.join(QStringLiteral("\", \"")));
    }
    if (display.isEmpty() && !wayland.isEmpty() && !PlatformInstalled(QStringLiteral("wayland"))) {
        return Tr::tr(
                   "no display could be opened: WAYLAND_DISPLAY is \"%1\" but Qt's Wayland "
                   "platform is not installed (package qt6-wayland), and DISPLAY is not set")
            .arg(wayland);
    }
    return Tr::tr(
               "no display could be opened (DISPLAY is \"%1\", WAYLAND_DISPLAY is \"%2\"); "
               "set them to the display of a running desktop")
        .arg(display, wayland);
}

// While the application object reaches the windowing system, Qt's messages are held back:
// when no platform can be started, Qt's several lines and its abort give way to one line and
// status 1; when one can, the held messages go out as Qt would have written them.
QtMessageHandler qtHandler = nullptr;
// Made while the program's translations are loaded, before the application object is: by the
// time Qt finds that it cannot start, there are none.
QByteArray noDisplayLine;
QList<std::pair<QtMsgType, QString>>* heldMessages = nullptr;
std::mutex heldMessagesLock;  // the font configuration's thread may write a message meanwhile

void HoldWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "tabrino: %s\n", noDisplayLine.constData());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(heldMessagesLock);
    if (heldMessages != nullptr) {
        heldMessages->append({type, text});
    } else {
        qtHandler(type, context, text);
    }
}

}  // namespace

std::optional<int> AnswerBeforeDisplay(int argc, char* argv[]) {
    QCoreApplication core(argc, argv);
    // In the user's language, as the windows would be: the program's own texts and Qt's.
    InstallTranslations(core, QLocale::system().uiLanguages());
    if (const std::optional<int> answered = AnswerCommandLine()) {
        return answered;
    }
    if (!DisplayReachable(argc, argv)) {
        TellError(
            Tr::tr("no display could be opened; set DISPLAY or WAYLAND_DISPLAY to the "
                   "desktop to show the windows on"));
        return 1;
    }
    AddXAfterWayland();
    noDisplayLine = NoDisplayLine(argc, argv).toLocal8Bit();
    return std::nullopt;
}

void HoldQtMessagesWhileStarting() {
    heldMessages = new QList<std::pair<QtMsgType, QString>>;
    qtHandler = qInstallMessageHandler(&HoldWhileStarting);
}

void ReleaseQtMessages() {
    qInstallMessageHandler(qtHandler);
    const std::lock_guard<std::mutex> lock(heldMessagesLock);
    const QMessageLogContext context;
    for (const auto& [type, text] : *heldMessages) {
        qtHandler(type, context, text);
    }
    delete heldMessages;
    heldMessages = nullptr;
}

}  // namespace tabrino
