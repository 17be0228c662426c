#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <optional>

namespace tabrino {

namespace {

const QString kResourceFolder = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("tabrino_");

// The file names a translation for `uiLanguage` may have, most fitting first: "pt-BR" as the
// files name it, "pt_BR", then the language alone, "pt". A script between them, as Qt gives it
// ("pt-Latn-BR"), is left out of the second: the files name a script only where the language is
// written in several.
QStringList FileNamesFor(const QString& uiLanguage) {
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    const QStringList parts = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    QStringList names{name};
    if (parts.size() == 3) {
        names << parts.at(0) + QLatin1Char('_') + parts.at(2);
    }
    if (parts.size() > 1) {
        names << parts.at(0);
    }
    return names;
}

bool IsSourceLanguage(const QString& name) {
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_")) ||
           name == QLatin1String("C");
}

}  // namespace

QStringList ShippedTranslations() {
    // Picked by hand rather than by a name filter, which would compile a regular expression (and
    // map its engine) at every start.
    QStringList languages;
    const QString suffix = QStringLiteral(".qm");
    const QStringList files = QDir(kResourceFolder).entryList(QDir::Files);
    for (const QString& file : files) {
        if (file.startsWith(kPrefix) && file.endsWith(suffix) &&
            file.size() > kPrefix.size() + suffix.size()) {
            languages << file.mid(kPrefix.size()).chopped(suffix.size());
        }
    }
    return languages;
}

QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages) {
    // Looked up only once a language other than English comes first.
    std::optional<QStringList> shipped;
    for (const QString& uiLanguage : uiLanguages) {
        for (const QString& name : FileNamesFor(uiLanguage)) {
            if (IsSourceLanguage(name)) {
                return QStringLiteral("en");
            }
            if (!shipped) {
                shipped = ShippedTranslations();
            }
            if (!shipped->contains(name)) {
                continue;
            }
            auto* own = new QTranslator(&application);
            if (!own->load(kPrefix + name, kResourceFolder)) {
                delete own;
                continue;
            }
            QCoreApplication::installTranslator(own);
            // Qt's own texts from Debian's Qt translations, or, for a language Debian has none
            // for (Swedish), from the few of them Tabrino carries itself; without either they
            // stay English.
            auto* qt = new QTranslator(&application);
            const QString qtFile = QStringLiteral("qtbase_") + name;
            if (qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
                qt->load(qtFile, kResourceFolder)) {
                QCoreApplication::installTranslator(qt);
            } else {
                delete qt;
            }
            return name;
        }
    }
    return QStringLiteral("en");
}

}  // namespace tabrino
