// The built program on X, started in each language it has a translation for, read back through
// the accessibility bus as a screen reader reads it.
#include <QRegularExpression>
#include <QtTest>

#include "e2e/DesktopWalk.h"
#include "support/TranslationFiles.h"

using tabrino::test::Desktop;
using tabrino::test::DesktopSession;

class InEveryLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void showsItsWindowsAndTheNoticeInTheLanguage_data() {
        tabrino::test::AddTranslationFileRows();
    }

    // Started on a desktop in the language, the program shows the About window under its
    // translated title, then the main window, and Print Label on an empty label shows the
    // notice with the words of the language.
    void showsItsWindowsAndTheNoticeInTheLanguage() {
        QFETCH(QString, language);
        using tabrino::test::TranslatedText;
        const QString about = TranslatedText(language, "Window", "About");
        const QString main = TranslatedText(language, "Window", "Tabrino");
        const QString notice = TranslatedText(
            language, "Window", "There Ain't Nothin' To Print\nClick Here To Continue...");
        QVERIFY2(about != QLatin1String("About"), "the About window's title is not translated");

        QProcessEnvironment desktop;
        desktop.insert(QStringLiteral("LANGUAGE"), language);
        desktop.insert(QStringLiteral("LANG"), QLocale(language).name() + QStringLiteral(".UTF-8"));
        desktop.insert(QStringLiteral("LC_ALL"), QString());
        desktop.insert(QStringLiteral("LC_MESSAGES"), QString());
        DesktopSession session;
        QString why;
        const QString program = tabrino::test::BuiltProgram(why);
        if (program.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(why);
        }
        const QString missing = DesktopSession::Missing(Desktop::XBare);
        if (!missing.isEmpty()) {
            TABRINO_SKIP_OR_FAIL(QStringLiteral("needs ") + missing +
                                 QStringLiteral(" (scripts/debian-packages.txt)"));
        }
        if (!session.Start(Desktop::XBare)) {
            TABRINO_SKIP_OR_FAIL(session.Error());
        }
        QVERIFY(session.Launch(program, {}, desktop));
        tabrino::test::AwaitEqual([&session] { return session.Windows(); }, QStringList{about},
                                  120000);
        tabrino::test::AnswerWindow(session, QRegularExpression::escape(about),
                                    QStringLiteral("Return"));
        tabrino::test::AwaitEqual([&session] { return session.Windows(); }, QStringList{main});
        tabrino::test::AnswerWindow(session, QRegularExpression::escape(main),
                                    QStringLiteral("ctrl+p"));
        QVERIFY2(tabrino::test::Eventually([&session, &notice] {
                     return !session.Probe({QStringLiteral("text"), notice}).isNull();
                 }),
                 qPrintable(QStringLiteral("no notice named: ") + notice));
    }
};

QTEST_MAIN(InEveryLanguageTest)
#include "test_InEveryLanguage.moc"
