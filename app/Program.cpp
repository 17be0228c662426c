#include "app/Program.h"

#include <QApplication>
#include <QLocale>

#include "app/RealServices.h"
#include "app/Translations.h"
#include "app/WindowSet.h"
#include "platform/form/FontConfigurationAhead.h"
#include "platform/form/WindowsStyle.h"

namespace tabrino {

int RunProgram(QApplication& application, FontConfigurationAhead& fonts) {
    QApplication::setApplicationName(QStringLiteral("Tabrino"));
    QApplication::setDesktopFileName(QStringLiteral("tabrino"));
    // Before any window is built, so that every text is looked up in the user's language.
    InstallTranslations(application, QLocale::system().uiLanguages());
    QApplication::setStyle(MakeWindowsStyle());
    RealServices services;
    fonts.Wait();
    WindowSet windows(services.Get());
    windows.Start();
    return application.exec();
}

}  // namespace tabrino
