#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>

#include "app/Translations.h"
#include "auxwindows/AboutWindow.h"
#include "auxwindows/InstructionsWindow.h"
#include "mainwindow/CharacterMap.h"
#include "mainwindow/FontDescription.h"
#include "platform/desktop/QtFontDialog.h"
#include "platform/form/FormCanvas.h"
#include "platform/print/LabelPrintDialog.h"
#include "platform/print/PasswordDialog.h"
#include "platform/print/PrinterSetupDialog.h"
#include "printing/Prompts.h"
#include "support/AuxWindowParts.h"
#include "support/MainWindowFixture.h"
#include "support/ModalDialog.h"
#include "support/PrintTargets.h"
#include "support/TranslationFiles.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;

namespace {

// Run as a child with this variable set, the test program installs the translations for the
// locale its environment gives and prints two texts: one of Tabrino's and one of Qt's own. Set
// to "pictures", it prints instead the language of the drawing each picture with words shows.
constexpr const char* kProbeVariable = "TABRINO_TRANSLATION_PROBE";

// Reads the text off a button made anew, so it shows the translators installed at that moment. The
// access-key mark is removed because where it stands, or whether there is one, is not what the
// tests ask.
QString QtCancelText() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&'));
}

// The child's side of theEnvironmentsLocaleChoosesTheLanguage. For German it prints "Info", a line
// feed and "Abbrechen", without a line feed at the end; the parent compares the output exactly.
int RunProbe(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // The system locale takes its languages from the environment of the process, which is why the
    // parent sets LANGUAGE and LANG before starting this one.
    InstallTranslations(application, QLocale::system().uiLanguages());
    const QString out =
        QCoreApplication::translate("Window", "About") + QLatin1Char('\n') + QtCancelText();
    // Written as UTF-8 whatever the locale, since the parent decodes it as UTF-8.
    std::fputs(out.toUtf8().constData(), stdout);
    return 0;
}

// Takes out every translator a test installed, so the next one starts from English.
void RemoveTranslators() {
    // Deleting a QTranslator also removes it from the application. Searching the direct children
    // finds those that have the application as their parent.
    qDeleteAll(qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly));
}

bool QtGermanInstalled() {
    // Looks in the directory where the Qt in use keeps its own translations, which is not where
    // the program's texts come from.
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                             QStringLiteral("/qtbase_de.qm"));
}

// Qt's own texts come from Debian's qt6-translations-l10n; without it a test of them skips, and
// fails under CI, where the package list installs it.
#define REQUIRE_QT_GERMAN()                                                   \
    do {                                                                      \
        if (!QtGermanInstalled()) {                                           \
            const char* reason =                                              \
                "Qt's German translation (qtbase_de.qm) is missing: install " \
                "qt6-translations-l10n";                                      \
            if (qEnvironmentVariable("CI") == QLatin1String("true")) {        \
                QFAIL(reason);                                                \
            }                                                                 \
            QSKIP(reason);                                                    \
        }                                                                     \
    } while (false)

// One row a language: English, the source language, and each shipped translation.
void AddLanguageRows() {
    // Adds the column and the rows for a test that takes just a language; the test fetches it by
    // the name "language".
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString& language : ShippedTranslations()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

// A label as the prompt quotes it: without its access-key mark and closing colon.
QString FieldName(QString text) {
    // For example "&Width:" becomes "Width". The colon is taken off before the trimming, so a
    // blank that stood in front of it goes too.
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text.trimmed();
}

// The set-up dialog's labels of the fields the set-up prompt tells the user to fill in.
QStringList SetupDialogFieldNames(const PrinterSetupDialog& dialog) {
    // The order of the names is fixed: orientation, portrait, paper size, its last entry, unit,
    // inch, width, length. The test pairs them with the prompt's lines by position, so a name
    // added or moved here needs the same change in its table.
    QStringList names;
    names << FieldName(dialog.findChild<QGroupBox*>(QStringLiteral("orientation"))->title());
    names << FieldName(dialog.findChild<QRadioButton*>(QStringLiteral("portrait"))->text());
    auto* paper = dialog.findChild<QComboBox*>(QStringLiteral("paperSize"));
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The label of the paper sizes is recognised by its buddy, the widget its access key leads
        // to, so it needs no object name of its own.
        if (label->buddy() == paper) {
            names << FieldName(label->text());
        }
    }
    // The prompt names the user-defined size, which must therefore stay the last entry of the
    // list.
    names << paper->itemText(paper->count() - 1);
    auto* size = dialog.findChild<QGroupBox*>(QStringLiteral("userDefinedSize"));
    auto* form = qobject_cast<QFormLayout*>(size->layout());
    const auto labelOfRow = [form](int row) {
        // Neither the item nor the cast is checked: the row must exist and have a QLabel in its
        // label column.
        auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        return FieldName(label->text());
    };
    // The unit is taken by its position, so its row must stay the first of the form.
    names << labelOfRow(0);  // the unit
    names << FieldName(dialog.findChild<QRadioButton*>(QStringLiteral("unitInch"))->text());
    // The form layout knows which label belongs to which input, so width and length are found by
    // the names of their spin boxes and may move to other rows.
    names << FieldName(qobject_cast<QLabel*>(form->labelForField(dialog.findChild<QSpinBox*>(
                                                 QStringLiteral("width"))))
                           ->text());
    names << FieldName(qobject_cast<QLabel*>(form->labelForField(dialog.findChild<QSpinBox*>(
                                                 QStringLiteral("length"))))
                           ->text());
    return names;
}

PrinterPapers SmallPapers() {
    PrinterPapers papers;
    papers.sizes = {{.key = QStringLiteral("iso_a4_210x297mm"),
                     .text = QStringLiteral("A4"),
                     .size = QPageSize(QPageSize::A4),
                     .margins = {}}};
    papers.defaultIndex = 0;
    // Sizes of the user's, from half an inch to 15 inches, as the dot-matrix drivers take them.
    papers.userDefinedMinimum = QSizeF(36, 36);
    papers.userDefinedMaximum = QSizeF(1080, 1080);
    return papers;
}

// The letters marked with '&' in `texts`, lower-cased; each text has at most one.
QStringList AccessKeys(const QStringList& texts) {
    // Texts without a mark add nothing, so the result can be shorter than the input; a caller
    // compares the sizes to find that out. "&Schriften wählen" gives "s" and "E&infügen" gives
    // "i".
    QStringList keys;
    for (const QString& text : texts) {
        const qsizetype mark = text.indexOf(QLatin1Char('&'));
        // A mark at the very end has no letter after it and counts as none. Lower case makes "S"
        // and "s" the same key, as they are for the keyboard.
        if (mark >= 0 && mark + 1 < text.size()) {
            keys << text.mid(mark + 1, 1).toLower();
        }
    }
    return keys;
}

QString TsPath(const QString& language) {
    // The translation source in the source tree, such as translations/tabrino_de.ts, and not the
    // compiled form the program loads.
    return qEnvironmentVariable("TABRINO_SOURCE_DIR") + QStringLiteral("/translations/tabrino_") +
           language + QStringLiteral(".ts");
}

// Qt's own Cancel in `language`, as Debian's translation of Qt has it, or, where Debian has
// none (Swedish), the one the program carries; English where there is neither.
QString QtCancelIn(const QString& language) {
    QTranslator qt;
    const QString file = QStringLiteral("qtbase_") + language;
    if (qt.load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt.load(file, QStringLiteral(":/translations"))) {
        const QString cancel = qt.translate("QPlatformTheme", "Cancel");
        if (!cancel.isEmpty()) {
            return QString(cancel).remove(QLatin1Char('&'));
        }
    }
    return QStringLiteral("Cancel");
}

// The access keys of what `window` shows: its buttons, the labels of its fields and its group
// boxes, as AccessKeys gives them.
QStringList WindowAccessKeys(QWidget& window) {
    QStringList texts;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->window() != &window || !widget->isVisibleTo(&window)) {
            continue;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget);
                   label != nullptr && label->buddy() != nullptr) {
            texts << label->text();
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            texts << group->title();
        }
    }
    return AccessKeys(texts);
}

// The dialogs and windows other than the main window, each made in the language installed.
enum class Window { About, Instructions, PrinterSetup, Print, Password, Font };

// The access keys of `kind`, opened as the program opens it.
QStringList AccessKeysOf(Window kind) {
    switch (kind) {
        case Window::About: {
            AboutWindow about;
            return WindowAccessKeys(about);
        }
        case Window::Instructions: {
            InstructionsWindow instructions;
            instructions.RunOpeningSteps();
            return WindowAccessKeys(instructions);
        }
        case Window::PrinterSetup: {
            PrinterSetupDialog setup(SmallPapers(), QStringLiteral("Epson"),
                                     QStringLiteral("file:/dev/null"), {}, nullptr);
            return WindowAccessKeys(setup);
        }
        case Window::Print: {
            // On paper that is not the label's, so that the line saying so and its way back to
            // the set-up show with the rest.
            PrintTarget a4 = test::LabelPrinterTarget();
            a4.pageSize = QPageSize(QPageSize::A4);
            a4.paperName = QStringLiteral("A4");
            LabelPrintDialog print(a4, LabelPage{}, kPrintNoSelection, nullptr,
                                   {.setUp = [a4] { return a4; }});
            return WindowAccessKeys(print);
        }
        case Window::Password: {
            PasswordDialog password(QStringLiteral("Labels"), QStringLiteral("localhost"), false,
                                    QStringLiteral("user"), nullptr);
            return WindowAccessKeys(password);
        }
        case Window::Font: {
            QStringList keys;
            test::WhenModalOpens<QDialog>(QStringLiteral("FontDialog"), [&keys](QDialog& font) {
                keys = WindowAccessKeys(font);
                font.reject();
            });
            FontChoice choice{.face = QStringLiteral("DejaVu Sans"), .size = 10};
            QtFontDialog().Run(nullptr, choice,
                               FontDialogFlag::ScreenFonts | FontDialogFlag::Effects);
            return keys;
        }
    }
    return {};
}

// An element whose text is in each language: the number of <element>s in `xml` without a
// language, and in `language`.
std::pair<int, int> CountsInLanguage(const QString& xml, const QString& element,
                                     const QString& language) {
    QXmlStreamReader reader(xml);
    int english = 0;
    int translated = 0;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == element) {
            const auto lang = reader.attributes().value(QStringLiteral("xml:lang"));
            english += lang.isEmpty() ? 1 : 0;
            translated += lang == language ? 1 : 0;
        }
    }
    return {english, translated};
}

QString SourceFile(const QString& path) {
    QFile file(qEnvironmentVariable("TABRINO_SOURCE_DIR") + QLatin1Char('/') + path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pictures that carry words, by their artwork's name, each in every language (English, then
// each shipped translation).
void AddWordedPictureRows() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("picture");
    const QStringList languages = QStringList{QStringLiteral("en")} + ShippedTranslations();
    for (const QString& language : languages) {
        // The row's name joins both values, as in "de about-picture", so a failure names language
        // and picture. With one translation shipped this makes 2 x 2 = 4 rows.
        for (const char* picture : {"about-picture", "empty-label-notice"}) {
            QTest::addRow("%s %s", qPrintable(language), picture)
                << language << QString::fromLatin1(picture);
        }
    }
}

// Where the drawing of `picture` in `language` lies under a tree of artwork: English at the top,
// a translation in the folder of its language ("artwork/de/about-picture").
QString DrawingPath(const QString& tree, const QString& language, const QString& picture) {
    const QString folder =
        language == QLatin1String("en") ? QString() : language + QLatin1Char('/');
    return tree + QStringLiteral("/artwork/") + folder + picture;
}

// The PNG the build rendered from a drawing for this screen, in the build tree, as pixels a
// window paints.
QImage RenderedDrawing(const QString& language, const QString& picture) {
    // The build tree holds each drawing in two sizes, the larger marked @2x for screens with more
    // than one device pixel per unit. Comparing with the wrong one would fail by its size alone.
    const QString path = DrawingPath(qEnvironmentVariable("TABRINO_BINARY_DIR"), language, picture);
    const QImage image(
        path + (qApp->devicePixelRatio() > 1 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    // One common format lets images be compared with == pixel by pixel. A file that cannot be read
    // gives a null image, and converting it leaves it null, which the test checks for.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The words a drawing carries: its <text> elements in order, joined by single spaces; empty
// where the source cannot be read.
QString DrawnWords(const QString& language, const QString& picture) {
    QFile file(DrawingPath(qEnvironmentVariable("TABRINO_SOURCE_DIR"), language, picture) +
               QStringLiteral(".svg"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList words;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() == QXmlStreamReader::StartElement &&
            svg.name() == QLatin1String("text")) {
            // Collapsing the white space makes the words independent of how the drawing's source
            // is indented. An element nested inside the text element is an error to this reader,
            // and the result is then empty.
            words << svg.readElementText().simplified();
        }
    }
    // A source broken halfway would give some of the words; returning none makes the caller's
    // check for emptiness fail instead of comparing a part.
    return svg.hasError() ? QString() : words.join(QLatin1Char(' '));
}

// The names a screen reader is given for the pictures of `window`, each on one line.
QStringList PictureNames(QWidget& window) {
    // Walks the accessible tree from the window down, a level at a time: the list is taken from at
    // its front and children are added at its end. The interfaces belong to Qt, so they are not
    // deleted here.
    QStringList names;
    QList<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(&window)};
    while (!pending.isEmpty()) {
        QAccessibleInterface* iface = pending.takeFirst();
        // A child may have no interface; it is passed over, and the rest of the tree is still
        // visited.
        if (iface == nullptr) {
            continue;
        }
        if (iface->role() == QAccessible::Graphic) {
            // Line breaks and runs of blanks become single spaces, the same form DrawnWords
            // returns, so the two can be compared directly.
            names << iface->text(QAccessible::Name).simplified();
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            pending << iface->child(i);
        }
    }
    return names;
}

// The language whose drawing of `picture` the build rendered as `shown`, "none" for no language.
QString LanguageOfDrawing(const QString& picture, const QImage& shown) {
    // The picture from the window may be stored in another format than the rendered file; without
    // the conversion equal pixels could compare as different.
    const QImage pixels = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QStringList languages = QStringList{QStringLiteral("en")} + ShippedTranslations();
    // English is tried first and the first match counts. The result names a language only if all
    // pixels are equal; a picture scaled or drawn over gives "none".
    for (const QString& language : languages) {
        if (RenderedDrawing(language, picture) == pixels) {
            return language;
        }
    }
    return QStringLiteral("none");
}

// The child's side of theEnvironmentsLocaleChoosesThePictures. It prints two languages with a
// blank between them, the About picture first: "de de" when both drawings are the German ones.
int RunPictureProbe(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Must come before the windows are made, so that they find the language already chosen when
    // they take their pictures.
    InstallTranslations(application, QLocale::system().uiLanguages());
    const AboutWindow about;
    const MainWindowFixture main;
    const QString out =
        LanguageOfDrawing(QStringLiteral("about-picture"),
                          test::ElementsOf(about).picture.Picture().toImage()) +
        QLatin1Char(' ') +
        LanguageOfDrawing(QStringLiteral("empty-label-notice"),
                          main.form->Elements().emptyLabelNotice.Picture().toImage());
    std::fputs(out.toUtf8().constData(), stdout);
    return 0;
}

// The environment of a probe (kProbeVariable set to `mode`) with the locale variables a desktop
// sets: LANGUAGE, unless it is empty, and LANG.
QProcessEnvironment ProbeEnvironment(const QString& mode, const QString& languageVariable,
                                     const QString& lang) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removed first, because what the test run itself has set would take precedence over LANG and
    // decide the result.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    // An empty argument leaves the variable unset, as on a desktop that sets LANG alone.
    if (!languageVariable.isEmpty()) {
        environment.insert(QStringLiteral("LANGUAGE"), languageVariable);
    }
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QString::fromLatin1(kProbeVariable), mode);
    return environment;
}

// What this test program, run as a probe in `mode` with the locale variables a desktop sets,
// prints; a line saying so where the probe does not end well.
QString ProbeAnswer(const QString& mode, const QString& languageVariable, const QString& lang) {
    QProcess probe;
    probe.setProcessEnvironment(ProbeEnvironment(mode, languageVariable, lang));
    probe.start(QCoreApplication::applicationFilePath(), {});
    if (!probe.waitForFinished(15000) || probe.exitStatus() != QProcess::NormalExit ||
        probe.exitCode() != 0) {
        probe.kill();
        return QStringLiteral("(the probe failed: %1)")
            .arg(QString::fromLocal8Bit(probe.readAllStandardError()));
    }
    return QString::fromUtf8(probe.readAllStandardOutput());
}

}  // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every row, also after a failed one, so a test may return early
    // without removing its translators.
    void cleanup() { RemoveTranslators(); }

    void takesTheFirstLanguageTabrinoSpeaks_data();
    void takesTheFirstLanguageTabrinoSpeaks();
    void theEnvironmentsLocaleChoosesTheLanguage_data();
    void theEnvironmentsLocaleChoosesTheLanguage();
    void germanWindowsAndMessagesAreGerman();
    void accessKeysStayUniqueInEveryLanguage_data();
    void accessKeysStayUniqueInEveryLanguage();
    void everyTextIsTranslatedWithItsPlaceholdersAndAccessKey_data();
    void everyTextIsTranslatedWithItsPlaceholdersAndAccessKey();
    void setupPromptQuotesTheSetupDialogsLabels_data();
    void setupPromptQuotesTheSetupDialogsLabels();
    void picturesWithWordsAreInTheLanguageOfTheTexts_data();
    void picturesWithWordsAreInTheLanguageOfTheTexts();
    void theEnvironmentsLocaleChoosesThePictures_data();
    void theEnvironmentsLocaleChoosesThePictures();
    void everyTranslationComesWithItsPicturesAndDesktopEntries_data();
    void everyTranslationComesWithItsPicturesAndDesktopEntries();
    void everyLanguageIsTakenInEachFormQtNamesIt_data();
    void everyLanguageIsTakenInEachFormQtNamesIt();
    void theDesktopsLocaleChoosesEveryLanguage_data();
    void theDesktopsLocaleChoosesEveryLanguage();
    void accessKeysStayUniqueInEveryWindow_data();
    void accessKeysStayUniqueInEveryWindow();
    void numbersHaveTheLanguagesDecimalMark_data();
    void numbersHaveTheLanguagesDecimalMark();
};

void TranslationsTest::takesTheFirstLanguageTabrinoSpeaks_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("about");
    QTest::newRow("German of Germany") << QStringList{"de-DE", "de"} << "de"
                                       << "Info";
    QTest::newRow("German of Austria") << QStringList{"de-AT"} << "de"
                                       << "Info";
    // Qt names the script too, between language and country.
    QTest::newRow("German of Austria with its script") << QStringList{"de-Latn-AT"} << "de"
                                                       << "Info";
    // Japanese is a language Tabrino does not speak.
    QTest::newRow("Japanese first, then German") << QStringList{"ja-JP", "ja", "de"} << "de"
                                                 << "Info";
    QTest::newRow("French of Canada") << QStringList{"fr-CA"} << "fr"
                                      << "À propos";
    QTest::newRow("Portuguese of Brazil") << QStringList{"pt-BR"} << "pt_BR"
                                          << "Sobre";
    QTest::newRow("English first, then German") << QStringList{"en-GB", "de"} << "en"
                                                << "About";
    QTest::newRow("the C locale") << QStringList{"C"} << "en"
                                  << "About";
    QTest::newRow("only languages without a translation") << QStringList{"ja-JP", "ko"} << "en"
                                                          << "About";
    QTest::newRow("none") << QStringList{} << "en"
                          << "About";
}

void TranslationsTest::takesTheFirstLanguageTabrinoSpeaks() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);
    QFETCH(QString, about);
    // Two things are compared: the language the function reports and, below, what a text really
    // becomes.
    QCOMPARE(InstallTranslations(*qApp, uiLanguages), language);
    QCOMPARE(QCoreApplication::translate("Window", "About"), about);
    if (language == QLatin1String("en")) {
        // For English no translator at all may be installed, neither the program's nor Qt's; one
        // left over would turn Qt's buttons into another language.
        QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
        QCOMPARE(QtCancelText(), QStringLiteral("Cancel"));
    }
}

void TranslationsTest::theEnvironmentsLocaleChoosesTheLanguage_data() {
    QTest::addColumn<QString>("languageVariable");  // LANGUAGE, unset when empty
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("cancel");  // Qt's own button
    QTest::newRow("LANGUAGE=de LANG=de_DE.UTF-8") << "de"
                                                  << "de_DE.UTF-8"
                                                  << "Info"
                                                  << "Abbrechen";
    QTest::newRow("LANG=de_DE.UTF-8 alone") << ""
                                            << "de_DE.UTF-8"
                                            << "Info"
                                            << "Abbrechen";
    // One language throughout: Qt's own texts follow the language Tabrino's texts are in.
    QTest::newRow("LANGUAGE=ja:de") << "ja:de"
                                    << "ja_JP.UTF-8"
                                    << "Info"
                                    << "Abbrechen";
    QTest::newRow("LANG=uk_UA.UTF-8 alone") << ""
                                            << "uk_UA.UTF-8"
                                            << "Про програму"
                                            << "Скасувати";
    QTest::newRow("LANGUAGE=en:de") << "en:de"
                                    << "de_DE.UTF-8"
                                    << "About"
                                    << "Cancel";
    QTest::newRow("LANG=C.UTF-8") << ""
                                  << "C.UTF-8"
                                  << "About"
                                  << "Cancel";
}

void TranslationsTest::theEnvironmentsLocaleChoosesTheLanguage() {
    QFETCH(QString, languageVariable);
    QFETCH(QString, lang);
    QFETCH(QString, about);
    QFETCH(QString, cancel);
    REQUIRE_QT_GERMAN();
    QCOMPARE(ProbeAnswer(QStringLiteral("1"), languageVariable, lang),
             about + QLatin1Char('\n') + cancel);
}

void TranslationsTest::germanWindowsAndMessagesAreGerman() {
    REQUIRE_QT_GERMAN();
    // Installed before any window below is made: the windows are expected to have German texts
    // from the start, not to change later.
    QCOMPARE(InstallTranslations(*qApp, {QStringLiteral("de-DE")}), QStringLiteral("de"));

    MainWindowFixture main;
    QCOMPARE(main.form->windowTitle(), QStringLiteral("Tabrino"));
    QCOMPARE(main.form->Elements().cmdFonts.text(), QStringLiteral("&Schriften wählen"));
    QCOMPARE(main.form->Elements().cmdPrint.text(), QStringLiteral("Etikett &drucken"));
    QCOMPARE(main.form->Elements().cmdCharmap.text(), QStringLiteral("&Zeichentabelle"));
    QCOMPARE(main.form->Elements().fontCaption.Caption(), QStringLiteral("Aktuelle Schrift"));
    QCOMPARE(main.form->Elements().mnuOption.title(), QStringLiteral("&Optionen"));
    QCOMPARE(main.form->Elements().mnuExit.text(), QStringLiteral("&Beenden"));
    QCOMPARE(main.form->Elements().mnuEditItem[2].text(), QStringLiteral("E&infügen"));
    // The number labels and separators are not texts to translate.
    QCOMPARE(main.form->Elements().lineNumbers[7].Caption(), QStringLiteral("8"));
    // The description has its lines separated by carriage returns. The size 12 and the first flag,
    // bold, give "Größe  12" and "Fett: JA"; the two blanks before the number are part of the
    // text.
    QVERIFY(DescribeFont(12, true, false, false).startsWith(QStringLiteral("Größe  12\rFett: JA")));

    AboutWindow about;
    QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
    QCOMPARE(test::ElementsOf(about).productName.Caption(), QStringLiteral("Tabrino"));

    InstructionsWindow instructions;
    // The steps are run by hand here, before the window's title and text are read.
    instructions.RunOpeningSteps();
    QCOMPARE(instructions.windowTitle(), QStringLiteral("Info über Tabrino"));
    QVERIFY(
        test::ShownText(instructions)
            .startsWith(QStringLiteral(
                "Mit diesem Programm drucken Sie Etiketten für 3 1/2-Zoll-Disketten.\r\n\r\n")));
    QVERIFY(test::ShownText(instructions)
                .endsWith(QStringLiteral("Folgen Sie den Anweisungen auf dem Bildschirm!")));

    QCOMPARE(NoCharacterMapTitle(), QStringLiteral("Zeichentabelle"));
    QVERIFY(
        NoCharacterMapText().startsWith(QStringLiteral("Es wurde keine Zeichentabelle gefunden.")));
    // The names of the character map programs are commands to look for, so they must come through
    // the translation unchanged.
    QVERIFY(
        NoCharacterMapText().contains(QStringLiteral("gucharmap, gnome-characters, kcharselect")));

    PrinterSetupDialog setup(SmallPapers(), QStringLiteral("Epson"),
                             QStringLiteral("file:/dev/null"), {}, nullptr);
    // The title joins printer and port with a translated word: "Epson an file:/dev/null".
    QCOMPARE(setup.windowTitle(), QStringLiteral("Epson an file:/dev/null"));
    // Qt's own buttons come from Debian's Qt translations.
    auto* buttons = setup.findChild<QDialogButtonBox*>(QStringLiteral("buttons"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
             QStringLiteral("Abbrechen"));
}

void TranslationsTest::accessKeysStayUniqueInEveryLanguage_data() {
    AddLanguageRows();
}

// Alt and a letter reach one thing only: a menu of the bar or a button of the main window, or an
// item of the menu that is open.
void TranslationsTest::accessKeysStayUniqueInEveryLanguage() {
    QFETCH(QString, language);
    // A language that is not installed would leave the English texts, and the row would pass
    // without having looked at its own.
    QCOMPARE(InstallTranslations(*qApp, {language}), language);
    MainWindowFixture main;
    QStringList windowLevel;
    const MainWindowElements& elements = main.form->Elements();
    for (const QPushButton* button :
         {&elements.cmdFonts, &elements.cmdPrint, &elements.cmdCharmap}) {
        windowLevel << button->text();
    }
    const QList<QAction*> menus = main.form->menuBar()->actions();
    for (QAction* menu : menus) {
        windowLevel << menu->text();
        QStringList items;
        for (QAction* item : menu->menu()->actions()) {
            items << item->text();
        }
        const QStringList keys = AccessKeys(items);
        // A set drops duplicates: the keys s, d, s make a list of 3 but a set of 2. Items without
        // a mark, such as separators, are no error here.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }
    const QStringList keys = AccessKeys(windowLevel);
    // On this level each button and menu must have a key, so a translation that lost its mark
    // fails, and not only one that uses a letter twice.
    QCOMPARE(keys.size(), windowLevel.size());
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

void TranslationsTest::everyTextIsTranslatedWithItsPlaceholdersAndAccessKey_data() {
    test::AddTranslationFileRows();
}

// Reads the translation source as XML and checks each message against its source text: finished,
// not empty, with the same placeholders and as many access-key marks. The findings are reported as
// "context: source", which is enough to find the message in the file.
void TranslationsTest::everyTextIsTranslatedWithItsPlaceholdersAndAccessKey() {
    QFETCH(QString, language);
    QFile file(TsPath(language));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    // Takes the sign and one digit, so "%1" and "%2" are found as they stand.
    const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [&placeholder](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
            found << match.captured();
        }
        // Sorted, because a translation may need its parts in another order: "%2 von %1" is as
        // good as "%1 of %2". A placeholder missing or used once more still makes the lists
        // differ.
        found.sort();
        return found;
    };
    QXmlStreamReader ts(&file);
    QString context;
    QString source;
    int messages = 0;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (ts.name() == QLatin1String("name")) {
            // A context's name precedes its messages, and in a message the source precedes the
            // translation; both are kept until the translation is read.
            context = ts.readElementText();
        } else if (ts.name() == QLatin1String("source")) {
            source = ts.readElementText();
        } else if (ts.name() == QLatin1String("translation")) {
            ++messages;
            const QByteArray where = (context + QStringLiteral(": ") + source).toUtf8();
            // In this format the type attribute marks a translation as unfinished, or as one whose
            // text is gone from the program; a finished one in use has none.
            QVERIFY2(ts.attributes().value(QLatin1String("type")).isEmpty(), where.constData());
            const QString translation = ts.readElementText();
            QVERIFY2(!translation.isEmpty(), where.constData());
            QVERIFY2(placeholders(translation) == placeholders(source), where.constData());
            // A mark lost in translation takes the text's access key away, and one too many
            // underlines a second letter.
            QVERIFY2(source.count(QLatin1Char('&')) == translation.count(QLatin1Char('&')),
                     where.constData());
        }
    }
    // The reader also counts as being at its end after an error, so the loop above stops quietly
    // at a damaged place; this tells that apart from the real end.
    QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
    // A file that is well formed but holds no messages must not pass.
    QVERIFY(messages > 0);
}

void TranslationsTest::setupPromptQuotesTheSetupDialogsLabels_data() {
    AddLanguageRows();
}

// The prompt tells the user which fields of the set-up dialog to fill in, by their labels; in
// every language the dialog must carry the labels the prompt names.
void TranslationsTest::setupPromptQuotesTheSetupDialogsLabels() {
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(*qApp, {language}), language);
    MainWindowFixture main;
    // Fills the message panel as the program does before printing; the panel's caption is then
    // read whole, with its line feeds.
    ShowSetupPrompt(*main.form);
    const QString prompt = main.form->Elements().messagePanel.Caption();
    PrinterSetupDialog dialog(SmallPapers(), QStringLiteral("Epson"),
                              QStringLiteral("file:/dev/null"), {}, nullptr);
    const QStringList names = SetupDialogFieldNames(dialog);
    const QStringList lines = prompt.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // One heading and five lines of instructions. The line feed after the last one leaves an empty
    // part, which the split has dropped.
    QCOMPARE(lines.size(), 6);
    // Each label stands on the prompt's line for its field: orientation, paper size, unit,
    // width, length.
    const int lineOf[] = {1, 1, 2, 2, 3, 3, 4, 5};
    // Guards the loop below, which reads the table by the index of the names.
    QCOMPARE(names.size(), int(std::size(lineOf)));
    for (int i = 0; i < names.size(); ++i) {
        // An empty name is contained in every line, so without this check a label that vanished
        // would pass.
        QVERIFY2(!names.at(i).isEmpty(), "a field of the set-up dialog has no label");
        QVERIFY2(lines.at(lineOf[i]).contains(names.at(i)),
                 qPrintable(QStringLiteral("\"%1\" is not on the prompt's line \"%2\"")
                                .arg(names.at(i), lines.at(lineOf[i]))));
    }
}

void TranslationsTest::picturesWithWordsAreInTheLanguageOfTheTexts_data() {
    AddWordedPictureRows();
}

// A picture with words is drawn in each language the program speaks, the same size as the
// English one that the windows are laid out around; the window shows the drawing of its texts'
// language, and a screen reader reads out the words that drawing shows.
void TranslationsTest::picturesWithWordsAreInTheLanguageOfTheTexts() {
    QFETCH(QString, language);
    QFETCH(QString, picture);
    // What the build rendered is the yardstick; it is read from its files, while the picture under
    // test comes out of a window.
    const QImage drawing = RenderedDrawing(language, picture);
    QVERIFY2(!drawing.isNull(), "the build rendered no drawing of the picture in this language");
    const QImage english = RenderedDrawing(QStringLiteral("en"), picture);
    QCOMPARE(drawing.size(), english.size());
    if (language != QLatin1String("en")) {
        // A copy of the English drawing put in the language's folder would satisfy the other pixel
        // checks, as the window would show just that file.
        QVERIFY2(drawing != english, "the drawing is the English one");
    }
    const QString words = DrawnWords(language, picture);
    // Guards the last check: no words would mean that the drawing's source could not be read, not
    // that it carries none.
    QVERIFY(!words.isEmpty());

    QCOMPARE(InstallTranslations(*qApp, {language}), language);
    QImage shown;
    QStringList names;
    // Each picture is on a window of its own. The window lives only inside its branch, so the
    // image and the names are taken out before it goes.
    if (picture == QLatin1String("about-picture")) {
        AboutWindow about;
        shown = test::ElementsOf(about).picture.Picture().toImage();
        names = PictureNames(about);
    } else {
        MainWindowFixture main;
        shown = main.form->Elements().emptyLabelNotice.Picture().toImage();
        names = PictureNames(*main.form);
    }
    // Equality of all pixels shows that the window uses the drawing of this language and shows it
    // at its own size, not scaled.
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied), drawing);
    // The words must be the whole name of one picture, in the order of the drawing's text; on
    // failure all names found are listed.
    QVERIFY2(names.contains(words),
             qPrintable(words + QStringLiteral(" not in: ") + names.join(QStringLiteral(" | "))));
}

void TranslationsTest::theEnvironmentsLocaleChoosesThePictures_data() {
    QTest::addColumn<QString>("languageVariable");  // LANGUAGE, unset when empty
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("drawings");  // of the About picture, then of the notice
    QTest::newRow("LANGUAGE=de LANG=de_DE.UTF-8") << "de"
                                                  << "de_DE.UTF-8"
                                                  << "de de";
    QTest::newRow("LANGUAGE=ja:de") << "ja:de"
                                    << "ja_JP.UTF-8"
                                    << "de de";
    QTest::newRow("LANGUAGE=fr LANG=fr_FR.UTF-8") << "fr"
                                                  << "fr_FR.UTF-8"
                                                  << "fr fr";
    QTest::newRow("LANGUAGE=en:de") << "en:de"
                                    << "de_DE.UTF-8"
                                    << "en en";
    QTest::newRow("LANG=C.UTF-8") << ""
                                  << "C.UTF-8"
                                  << "en en";
}

// The pictures follow the language the program takes for its texts from the desktop's locale.
void TranslationsTest::theEnvironmentsLocaleChoosesThePictures() {
    QFETCH(QString, languageVariable);
    QFETCH(QString, lang);
    QFETCH(QString, drawings);
    QCOMPARE(ProbeAnswer(QStringLiteral("pictures"), languageVariable, lang), drawings);
}

void TranslationsTest::everyTranslationComesWithItsPicturesAndDesktopEntries_data() {
    test::AddTranslationFileRows();
}

// A translation file is built into the program, and its language has the pictures with words
// drawn in it and its words in the menu entry and the software centre's description.
void TranslationsTest::everyTranslationComesWithItsPicturesAndDesktopEntries() {
    QFETCH(QString, language);
    QVERIFY2(ShippedTranslations().contains(language), "the program does not carry it");
    for (const char* picture : {"about-picture", "empty-label-notice"}) {
        const QString drawing = DrawingPath(qEnvironmentVariable("TABRINO_SOURCE_DIR"), language,
                                            QString::fromLatin1(picture)) +
                                QStringLiteral(".svg");
        QVERIFY2(QFileInfo::exists(drawing), qPrintable(drawing));
    }
    const QString entry = SourceFile(QStringLiteral("data/tabrino.desktop"));
    for (const char* key : {"GenericName", "Comment", "Keywords"}) {
        const QString line = QStringLiteral("\n%1[%2]=").arg(QString::fromLatin1(key), language);
        QVERIFY2(entry.contains(line), qPrintable(line));
    }
    // The description of the program, not those of its releases.
    const QString metainfo =
        SourceFile(QStringLiteral("data/io.github.tabrino.Tabrino.metainfo.xml"))
            .section(QStringLiteral("<releases>"), 0, 0);
    for (const char* element : {"summary", "p", "li", "keyword"}) {
        const auto [english, translated] =
            CountsInLanguage(metainfo, QString::fromLatin1(element), language);
        QVERIFY2(english > 0, element);
        QVERIFY2(element == std::string_view("keyword") ? translated > 0 : translated == english,
                 element);
    }
    QVERIFY(metainfo.contains(QStringLiteral("<lang>%1</lang>").arg(language)));
}

void TranslationsTest::everyLanguageIsTakenInEachFormQtNamesIt_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("uiLanguage");
    for (const QString& language : test::TranslationFileLanguages()) {
        const QLocale locale(language);
        // As QLocale names it ("pt-BR"), with its script too ("pt-Latn-BR"), and with its
        // country alone where the file names none ("de-AT" for "de").
        QTest::addRow("%s as %s", qPrintable(language), qPrintable(locale.bcp47Name()))
            << language << locale.uiLanguages().constFirst();
        const QString scripted = QLocale::languageToCode(locale.language()) + QLatin1Char('-') +
                                 QLocale::scriptToCode(locale.script()) + QLatin1Char('-') +
                                 QLocale::territoryToCode(locale.territory());
        QTest::addRow("%s as %s", qPrintable(language), qPrintable(scripted))
            << language << scripted;
    }
}

void TranslationsTest::everyLanguageIsTakenInEachFormQtNamesIt() {
    QFETCH(QString, language);
    QFETCH(QString, uiLanguage);
    QCOMPARE(InstallTranslations(*qApp, {uiLanguage}), language);
    QCOMPARE(QCoreApplication::translate("Window", "About"),
             test::TranslatedText(language, "Window", "About"));
}

void TranslationsTest::theDesktopsLocaleChoosesEveryLanguage_data() {
    QTest::addColumn<QString>("languageVariable");  // LANGUAGE, unset when empty
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    for (const QString& language : test::TranslationFileLanguages()) {
        const QString lang = QLocale(language).name() + QStringLiteral(".UTF-8");
        QTest::addRow("LANGUAGE=%s LANG=%s", qPrintable(language), qPrintable(lang))
            << language << lang << language;
        QTest::addRow("LANG=%s alone", qPrintable(lang)) << QString() << lang << language;
    }
}

// The desktop's locale picks each language, the program's texts and Qt's own (Debian's
// translation of Qt, or for Swedish the program's own) alike.
void TranslationsTest::theDesktopsLocaleChoosesEveryLanguage() {
    QFETCH(QString, languageVariable);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    REQUIRE_QT_GERMAN();
    QCOMPARE(ProbeAnswer(QStringLiteral("1"), languageVariable, lang),
             test::TranslatedText(language, "Window", "About") + QLatin1Char('\n') +
                 QtCancelIn(language));
}

void TranslationsTest::accessKeysStayUniqueInEveryWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    const QStringList languages =
        QStringList{QStringLiteral("en")} + test::TranslationFileLanguages();
    const std::pair<Window, const char*> windows[] = {
        {Window::About, "About"},         {Window::Instructions, "instructions"},
        {Window::PrinterSetup, "set-up"}, {Window::Print, "Print"},
        {Window::Password, "password"},   {Window::Font, "font"}};
    for (const QString& language : languages) {
        for (const auto& [window, name] : windows) {
            QTest::addRow("%s, %s", qPrintable(language), name) << language << int(window);
        }
    }
}

// Alt and a letter reach one control of a window only, in every language: Tabrino's own texts
// and Qt's beside them.
void TranslationsTest::accessKeysStayUniqueInEveryWindow() {
    QFETCH(QString, language);
    QFETCH(int, window);
    QCOMPARE(InstallTranslations(*qApp, {language}), language);
    const QStringList keys = AccessKeysOf(static_cast<Window>(window));
    QStringList clashes;
    for (const QString& key : keys) {
        if (keys.count(key) > 1 && !clashes.contains(key)) {
            clashes << key;
        }
    }
    QVERIFY2(clashes.isEmpty(), qPrintable(QStringLiteral("shared by several: ") +
                                           clashes.join(QStringLiteral(", "))));
}

void TranslationsTest::numbersHaveTheLanguagesDecimalMark_data() {
    AddLanguageRows();
}

// A number the windows show has the decimal mark of the language they speak, whether it is
// written by the program (the Current Font box) or stands in a text (the set-up dialog's units).
void TranslationsTest::numbersHaveTheLanguagesDecimalMark() {
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(*qApp, {language}), language);
    const QLocale before;
    QLocale::setDefault(QLocale(language));
    const QString mark = QLocale().decimalPoint();
    const QString described = DescribeFont(8.25F, false, false, false);
    QLocale::setDefault(before);
    // The box's layout: the size after one blank and the blank of its sign.
    const QString size = QCoreApplication::translate("tabrino::FontDescription", "Size %1")
                             .arg(QStringLiteral(" 8") + mark + QStringLiteral("25"));
    QVERIFY2(described.startsWith(size + QChar(13)), qPrintable(described));
    PrinterSetupDialog setup(SmallPapers(), QStringLiteral("Epson"),
                             QStringLiteral("file:/dev/null"), {}, nullptr);
    const QString inch =
        setup.findChild<QRadioButton*>(QStringLiteral("unitInch"))->text().remove(QLatin1Char('&'));
    const QString millimetre = setup.findChild<QRadioButton*>(QStringLiteral("unitMillimetre"))
                                   ->text()
                                   .remove(QLatin1Char('&'));
    QVERIFY2(inch.contains(QStringLiteral("0") + mark + QStringLiteral("01")), qPrintable(inch));
    QVERIFY2(millimetre.contains(QStringLiteral("0") + mark + QStringLiteral("1")),
             qPrintable(millimetre));
}

// Written out, not generated by a Qt Test macro, because the same executable also serves as the
// probe. The choice is made before any application object exists: a process may have one
// QApplication, and each branch makes its own.
int main(int argc, char* argv[]) {
    // Asked before the more general test below, which is true for every value and would answer
    // with texts instead of pictures.
    if (qEnvironmentVariable(kProbeVariable) == QLatin1String("pictures")) {
        return RunPictureProbe(argc, argv);
    }
    if (qEnvironmentVariableIsSet(kProbeVariable)) {
        return RunProbe(argc, argv);
    }
    QApplication application(argc, argv);
    TranslationsTest test;
    // Records the directory of this source file for Qt Test, as the generated main functions do,
    // so that test data can be found relative to it.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_Translations.moc"
