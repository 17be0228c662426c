#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tabrino {

// Puts the program into the user's language: walks `uiLanguages` (most wanted first, as
// QLocale::uiLanguages gives them, "de-DE" or "de") and takes the first language Tabrino speaks:
// English, its own language, or one of the translations in its resources
// (:/translations/tabrino_<language>.qm). For a translated language it installs Tabrino's
// translator and Qt's own for the same language (qtbase_<language>.qm in Qt's translations
// folder, so that Qt's dialogs and buttons follow), both owned by `application`. Must run before
// the first window is built. Returns the language taken, "en" when no translation is loaded.
QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages);

// The languages Tabrino has a translation for, as in the names of its translation files ("de").
QStringList ShippedTranslations();

}  // namespace tabrino
