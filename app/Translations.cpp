#include "app/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace tabrino {

namespace {

const QString kResourceFolder = QStringLiteral(":/translations");
const QString kPrefix = QStringLiteral("tabrino_");

// "de-DE" as Qt's translation files name it, "de_DE", then the language alone, "de".
QStringList FileNamesFor(const QString& uiLanguage) {
    QString name = uiLanguage;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names{name};
    const qsizetype cut = name.indexOf(QLatin1Char('_'));
    if (cut > 0) {
        names << name.left(cut);
    }
    return names;
}

bool IsSourceLanguage(const QString& name) {
    return name == QLatin1String("en") || name.startsWith(QLatin1String("en_")) ||
           name == QLatin1String("C");
}

}  // namespace

QStringList ShippedTranslations() {
    QStringList languages;
    const QStringList files =
        QDir(kResourceFolder).entryList({kPrefix + QStringLiteral("*.qm")}, QDir::Files);
    for (const QString& file : files) {
        languages << file.mid(kPrefix.size()).chopped(3);
    }
    return languages;
}

QString InstallTranslations(QCoreApplication& application, const QStringList& uiLanguages) {
    const QStringList shipped = ShippedTranslations();
    for (const QString& uiLanguage : uiLanguages) {
        for (const QString& name : FileNamesFor(uiLanguage)) {
            if (IsSourceLanguage(name)) {
                return QStringLiteral("en");
            }
            if (!shipped.contains(name)) {
                continue;
            }
            auto* own = new QTranslator(&application);
            if (!own->load(kPrefix + name, kResourceFolder)) {
                delete own;
                continue;
            }
            QCoreApplication::installTranslator(own);
            // Without Debian's Qt translations installed, Qt's own texts stay English.
            auto* qt = new QTranslator(&application);
            if (qt->load(QStringLiteral("qtbase_") + name,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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
