/*
 * Checks the instructions text as a string first, then the window that shows it: its elements,
 * position, frame and keys. RunOpeningSteps fills the box and places the window, so tests of
 * either call it before they look. The two keyboard tests run the window modally with exec(),
 * which blocks; their key presses therefore wait in a zero timer that fires inside that loop, and
 * the results are compared after exec() has returned. Each of those timers must close the window
 * on every path, or the test would never end.
 */
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "auxwindows/InstructionsText.h"
#include "auxwindows/InstructionsWindow.h"
#include "platform/form/Screen.h"
#include "platform/form/Twips.h"
#include "support/AuxWindowParts.h"
#include "support/HandleChecks.h"

using namespace tabrino;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// Two breaks in a row: the first ends a paragraph, the second makes the empty line after it.
const QString kBlankLine = QStringLiteral("\r\n\r\n");

}  // namespace

class InstructionsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void handlesAreTheTableElements();
    void textHasItsLengthAndOnlyCrLfBreaks();
    void paragraphsAreSeparatedByBlankLinesExceptEightAndNine();
    void textKeepsItsDoubleSpacesAndQuotes();
    void openingPutsTheTextIntoTheBox();
    void everyOpeningShowsTheSameTextAfterAnEdit();
    void openingCentresTheWindow_data();
    void openingCentresTheWindow();
    void windowHasAFixedFrameWithoutMinimiseOrMaximise();
    void keysCloseTheModalWindow_data();
    void keysCloseTheModalWindow();
    void tabMovesBetweenTheTextAndOk();
};

void InstructionsWindowTest::handlesAreTheTableElements() {
    QPointer<InstructionsWindow> window = new InstructionsWindow;
    const InstructionsWindowElements& e = test::ElementsOf(*window);
    // HandleFault answers with a description of what is wrong, or an empty string, so the same
    // string serves as the check and as the failure message.
    const QString fault = test::HandleFault(test::CanvasOf(*window), nullptr,
                                            {{&e.txtAbout, "txtAbout"}, {&e.cmdAbout, "cmdAbout"}});
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    QCOMPARE(window->objectName(), QStringLiteral("frmAbt1"));
    delete window.data();
}

void InstructionsWindowTest::textHasItsLengthAndOnlyCrLfBreaks() {
    const QString text = InstructionsText();
    // Each line break counts as two characters here, CR and LF.
    QCOMPARE(text.size(), 2052);
    // Looks at each half of a break from its own side, so a lone CR and a lone LF both fail. The
    // bounds are tested first, so that a CR at the very end or an LF at the very start fails
    // without reading outside the text.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QChar(13)) {
            QVERIFY2(i + 1 < text.size() && text[i + 1] == QChar(10), "CR without LF");
        }
        if (text[i] == QChar(10)) {
            QVERIFY2(i > 0 && text[i - 1] == QChar(13), "LF without CR");
        }
    }
    // Each blank line is two breaks, so 12 * 2 + 1 = 25.
    QCOMPARE(text.count(kCrLf), 25);  // twelve blank lines and the one single break
}

void InstructionsWindowTest::paragraphsAreSeparatedByBlankLinesExceptEightAndNine() {
    const QString text = InstructionsText();
    QVERIFY(text.startsWith(QStringLiteral("Use this program to print labels")));
    QVERIFY(text.endsWith(QStringLiteral("Follow the on screen instructions!")));

    // Twelve blank lines cut the text into 13 blocks. Paragraphs eight and nine share the block
    // with index 7, as only a single break lies between them.
    const QStringList blocks = text.split(kBlankLine);
    QCOMPARE(blocks.size(), 13);
    for (int i = 0; i < blocks.size(); ++i) {
        // Three breaks in a row would be split at the first two and leave the third at the start
        // of the next block; four would leave an empty block. Both are caught here.
        QVERIFY2(!blocks[i].isEmpty() && !blocks[i].startsWith(kCrLf) && !blocks[i].endsWith(kCrLf),
                 qPrintable(QStringLiteral("block %1 has a stray break").arg(i)));
        QCOMPARE(blocks[i].count(kCrLf), i == 7 ? 1 : 0);
    }
    const QStringList eightAndNine = blocks[7].split(kCrLf);
    QVERIFY(eightAndNine[0].startsWith(QStringLiteral("The \"Character Map\" option")));
    QVERIFY(eightAndNine[0].endsWith(QStringLiteral("in the Character Map. ")));
    QVERIFY(eightAndNine[1].startsWith(QStringLiteral("When you copy the character")));
}

void InstructionsWindowTest::textKeepsItsDoubleSpacesAndQuotes() {
    const QString text = InstructionsText();
    // QString::count also counts overlapping matches, so a run of three spaces would add two. The
    // total of 3 is used up by the three places checked below, which leaves no room for a stray
    // one elsewhere.
    QCOMPARE(text.count(QStringLiteral("  ")), 3);
    QVERIFY(text.contains(QStringLiteral("number 4241  (one up continuous form")));
    QVERIFY(text.contains(QStringLiteral("select a line where  you want information")));
    QVERIFY(text.contains(QStringLiteral("Group. Select  a character")));
    QCOMPARE(text.count(QLatin1Char('"')), 14);
    QVERIFY(text.contains(QStringLiteral("Select the \"Set Fonts\" option")));
    QVERIFY(text.contains(QStringLiteral("use the \"Set Font\" button")));
}

void InstructionsWindowTest::openingPutsTheTextIntoTheBox() {
    InstructionsWindow window;
    window.RunOpeningSteps();
    // ShownText gives the content with CR LF breaks, so it can be compared with the source text
    // directly, unlike toPlainText() below, which joins lines with a single LF.
    QCOMPARE(test::ShownText(window), InstructionsText());
    // The box shows one break character per line; the double spaces stay.
    const QString shown = window.TextBox().toPlainText();
    QVERIFY(!shown.contains(QChar(13)));
    QCOMPARE(shown.count(QStringLiteral("  ")), 3);
    QCOMPARE(window.TextBox().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(window.TextBox().lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

void InstructionsWindowTest::everyOpeningShowsTheSameTextAfterAnEdit() {
    // Made with new because closing this window deletes it. The second one can live on the stack,
    // as it is never closed.
    QPointer<InstructionsWindow> first = new InstructionsWindow;
    first->RunOpeningSteps();
    first->show();
    first->TextBox().selectAll();
    first->TextBox().insertPlainText(QStringLiteral("the user typed over it"));
    // Makes sure the edit took effect; without this the next comparison would pass even if opening
    // again replaced nothing.
    QVERIFY(test::ShownText(*first) != InstructionsText());
    // Opening again replaces the box's content.
    first->RunOpeningSteps();
    QCOMPARE(test::ShownText(*first), InstructionsText());
    first->TextBox().appendPlainText(QStringLiteral("more"));
    first->close();
    // The deletion happens in the event loop, which this macro keeps running until the pointer is
    // null or the time is up.
    QTRY_VERIFY(first.isNull());

    // A new window must start from the original text, with nothing left of what was typed or
    // appended in the first.
    InstructionsWindow second;
    second.RunOpeningSteps();
    QCOMPARE(test::ShownText(second), InstructionsText());
    QCOMPARE(test::ShownText(second).size(), 2052);
}

void InstructionsWindowTest::openingCentresTheWindow_data() {
    QTest::addColumn<QSize>("screenTwips");
    // Taken from the machine running the test, so this row's numbers vary; the other two are
    // fixed.
    QTest::newRow("this screen") << ScreenSizeTwips();
    QTest::newRow("large screen") << QSize(19200, 14400);
    // Smaller than the window: the position goes negative and stays there.
    QTest::newRow("small screen") << QSize(3000, 2400);
}

void InstructionsWindowTest::openingCentresTheWindow() {
    QFETCH(QSize, screenTwips);
    InstructionsWindow window;
    window.RunOpeningSteps(screenTwips);
    // The window is 5895 by 4800 twips. On the small screen centring gives about (3000 - 5895) / 2
    // = -1447 across and (2400 - 4800) / 2 = -1200 down, and the conversion to pixels keeps both
    // signs.
    const QPoint expected = TwipsToPixels(CentredPosition(screenTwips, {5895, 4800}));
    QCOMPARE(window.pos(), expected);
    if (screenTwips.width() < 5895) {
        QVERIFY(window.x() < 0 && window.y() < 0);
    }
}

void InstructionsWindowTest::windowHasAFixedFrameWithoutMinimiseOrMaximise() {
    InstructionsWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("About Tabrino"));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    // The close button, which closes the window as OK does, is the one asked for: only with a
    // button asked for does Qt name the window's functions to the window manager at all.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.size(), TwipsToPixels(QSize(5895, 4800)));
    QCOMPARE(window.OkButton().text(), QStringLiteral("OK"));
}

void InstructionsWindowTest::keysCloseTheModalWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onButton");
    QTest::newRow("Enter in the text box") << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter in the text box") << int(Qt::Key_Enter) << false;
    QTest::newRow("Esc in the text box") << int(Qt::Key_Escape) << false;
    QTest::newRow("Enter on the button") << int(Qt::Key_Return) << true;
    QTest::newRow("Esc on the button") << int(Qt::Key_Escape) << true;
    // Key 0 stands for no key at all: the test then clicks OK with the mouse.
    QTest::newRow("click") << 0 << true;
}

void InstructionsWindowTest::keysCloseTheModalWindow() {
    QFETCH(int, key);
    QFETCH(bool, onButton);
    QPointer<InstructionsWindow> window = new InstructionsWindow;
    window->RunOpeningSteps();
    // Stays empty as long as the key closes the window; it is filled only when the window is still
    // visible afterwards, and so doubles as the failure flag.
    QString textAtKey;
    bool boxHadFocus = false;
    // The lambda can write to the locals by reference because exec() below does not return before
    // it has run.
    QTimer::singleShot(0, window, [&] {
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window)) {
            window->OkButton().click();  // never leave the modal loop running
            return;
        }
        // Read before the button may be given the focus, so it records where opening the window
        // put it.
        boxHadFocus = window->TextBox().hasFocus();
        QWidget* target = &window->TextBox();
        if (onButton) {
            window->OkButton().setFocus();
            target = &window->OkButton();
        }
        if (key == 0) {
            QTest::mouseClick(&window->OkButton(), Qt::LeftButton);
        } else {
            QTest::keyClick(target, Qt::Key(key),
                            key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
        // A key that worked may already have deleted the window, so the pointer is tested before
        // it is used.
        if (window != nullptr && window->isVisible()) {
            textAtKey = test::ShownText(*window);
            window->OkButton().click();  // the key failed; end the loop, the checks below fail
        }
    });
    window->exec();
    QVERIFY2(boxHadFocus, "the text box, first in tab order, takes the focus at opening");
    QVERIFY2(textAtKey.isEmpty(), "the key left the window open");
    // The window is gone once exec() has returned, so the test has nothing to delete.
    QVERIFY(window.isNull());
}

void InstructionsWindowTest::tabMovesBetweenTheTextAndOk() {
    QPointer<InstructionsWindow> window = new InstructionsWindow;
    window->RunOpeningSteps();
    QStringList focusAfter;  // the element with the focus after Tab, Tab, Shift+Tab, Shift+Tab
    QString textAfter;
    QTimer::singleShot(0, window, [&] {
        QApplication::setActiveWindow(window);
        if (QTest::qWaitForWindowActive(window)) {
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so the backward steps
            // are sent in that form.
            const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Tab, Qt::NoModifier},
                {Qt::Key_Tab, Qt::NoModifier},
                {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Backtab, Qt::ShiftModifier}};
            for (const auto& [key, modifiers] : keys) {
                // Each key goes to the widget that has the focus at that moment. From the text box
                // the first Tab reaches OK and the second wraps round to the text; the two
                // backward steps mirror this.
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
                focusAfter << QApplication::focusWidget()->objectName();
            }
            textAfter = test::ShownText(*window);
        }
        // Clicked whether or not the window became active, because the modal loop must end. If it
        // did not, the list stays empty and the comparison below fails.
        window->OkButton().click();
    });
    window->exec();
    const QStringList expected{QStringLiteral("cmdAbout"), QStringLiteral("txtAbout"),
                               QStringLiteral("cmdAbout"), QStringLiteral("txtAbout")};
    QCOMPARE(focusAfter, expected);
    QCOMPARE(textAfter, InstructionsText());  // no tab was typed into the text
}

QTEST_MAIN(InstructionsWindowTest)
#include "test_InstructionsWindow.moc"
