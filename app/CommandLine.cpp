#include "app/CommandLine.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <cstdio>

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

// --help and --version answer at once, with no display needed: they are looked for before the
// windowing system is reached. Anything else waits until Qt has taken its own options.
std::optional<int> AnswerWithoutDisplay(int argc, char* argv[]) {
    const QCoreApplication core(argc, argv);
    QCommandLineParser parser;
    DescribeProgram(parser);
    (void)parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

// The windowing system Qt will try: QT_QPA_PLATFORM, or a -platform argument, which wins.
QString RequestedPlatform(int argc, char* argv[]) {
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform")) {
            platform = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    return platform;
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
    const QStringList platforms =
        RequestedPlatform(argc, argv).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& platform : platforms) {
        if (!platform.startsWith(QLatin1String("xcb")) &&
            !platform.startsWith(QLatin1String("wayland"))) {
            return true;
        }
    }
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || HasDisplayArgument(argc, argv);
}

}  // namespace

std::optional<int> AnswerBeforeDisplay(int argc, char* argv[]) {
    if (const std::optional<int> answered = AnswerWithoutDisplay(argc, argv)) {
        return answered;
    }
    if (!DisplayReachable(argc, argv)) {
        std::fprintf(stderr, "tabrino: %s\n",
                     qPrintable(Tr::tr("no display could be opened; set DISPLAY or WAYLAND_DISPLAY "
                                       "to the desktop to show the windows on")));
        return 1;
    }
    return std::nullopt;
}

void TakeCommandLine(QApplication& application) {
    QCommandLineParser parser;
    DescribeProgram(parser);
    parser.process(application);  // an unknown option is reported, and the program ends
}

}  // namespace tabrino
