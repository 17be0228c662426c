#pragma once

#include <QDir>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QtTest>
#include <cstring>

namespace tabrino::test {

// The languages of the translation files in the source tree, as their names give them ("de",
// "pt_BR"): every language a translator adds is in the tests driven by it.
inline QStringList TranslationFileLanguages() {
    const QDir folder(qEnvironmentVariable("TABRINO_SOURCE_DIR") + QStringLiteral("/translations"));
    QStringList languages;
    const QStringList files =
        folder.entryList({QStringLiteral("tabrino_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        languages << file.mid(int(std::strlen("tabrino_"))).chopped(int(std::strlen(".ts")));
    }
    return languages;
}

// One row a translation file, in a column "language".
inline void AddTranslationFileRows() {
    QTest::addColumn<QString>("language");
    QVERIFY2(!TranslationFileLanguages().isEmpty(), "translations/ holds no tabrino_*.ts");
    for (const QString& language : TranslationFileLanguages()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// A text of the program as the translation into `language` built into it has it; the English
// text where the translation leaves it as it is.
inline QString TranslatedText(const QString& language, const char* context, const char* source) {
    QTranslator own;
    if (!own.load(QStringLiteral("tabrino_") + language, QStringLiteral(":/translations"))) {
        return {};
    }
    const QString text = own.translate(context, source);
    return text.isEmpty() ? QString::fromUtf8(source) : text;
}

}  // namespace tabrino::test
