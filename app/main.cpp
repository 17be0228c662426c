/*
 * Ends with an exit code from the arguments alone where there is one, otherwise starts Qt and runs
 * the program.
 */
#include <QApplication>
#include <QCoreApplication>
#include <optional>

#include "app/CommandLine.h"
#include "app/Program.h"
#include "platform/form/FontConfigurationAhead.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("Tabrino"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TABRINO_VERSION));
    // Tests for presence, not value: an answer of 0 also ends here.
    if (const std::optional<int> answered = tabrino::AnswerBeforeDisplay(argc, argv)) {
        return *answered;
    }
    // Declared before the application object, so destroyed after it.
    tabrino::FontConfigurationAhead fonts;  // while the application object reaches the display
    tabrino::HoldQtMessagesWhileStarting();
    QApplication application(argc, argv);
    tabrino::ReleaseQtMessages();
    return tabrino::RunProgram(application, fonts);
}
