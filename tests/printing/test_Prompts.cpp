/*
 * Tests the two printer prompts, which share one message panel, and the empty-label notice, which
 * takes the place of the font box and three buttons. Each test builds its own window, so no
 * caption, beep count or focus carries over. Captions are compared by character code, while line
 * positions are read from a picture of the drawn panel. Tests that dismiss the notice by click or
 * key connect the window's commands first; the others call the show and dismiss functions
 * directly.
 */
#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QtTest>

#include "app/MainWindowCommands.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/Twips.h"
#include "printing/Prompts.h"
#include "support/MainWindowFixture.h"
#include "support/TestEnvironment.h"

using namespace tabrino;
using tabrino::test::MainWindowFixture;

namespace {

// The texts as the user is to read them, written out code by code.
QString SetupText() {
    // Each line ends in a line feed, the last one too, so the caption is expected to end with one.
    QString text;
    for (const char* line : {"SET UP THE PRINTER AS FOLLOWS:", "Orientation: Portrait",
                             "   Paper Size: User Defined Size...", "Unit as 0.01 inch",
                             "Width: 300", "Length: 300"}) {
        text += QLatin1String(line);
        text += QChar(10);
    }
    return text;
}

QString ResetText() {
    // Two carriage returns with no line feed, and nothing after the sentence.
    return QString(QChar(13)) + QChar(13) +
           QLatin1String("RESET THE PRINTER TO THE NORMAL CONFIGURATION");
}

// Names the first difference by position and code, since control characters are hard to tell apart
// in a plain failure text: a carriage return after the 30 characters of the first set-up line
// gives "character 31 is code 13, not 10". Lengths are compared last, to catch a text that is
// merely cut short or too long. A failure returns from this helper only, and the calling test goes
// on.
void CompareCharacterByCharacter(const QString& actual, const QString& expected) {
    for (qsizetype i = 0; i < std::min(actual.size(), expected.size()); ++i) {
        if (actual.at(i) != expected.at(i)) {
            QFAIL(qPrintable(QStringLiteral("character %1 is code %2, not %3")
                                 .arg(i + 1)
                                 .arg(actual.at(i).unicode())
                                 .arg(expected.at(i).unicode())));
        }
    }
    QCOMPARE(actual.size(), expected.size());
}

std::vector<QPushButton*> Buttons(MainWindow& form) {
    const MainWindowElements& e = form.Elements();
    return {&e.cmdFonts, &e.cmdPrint, &e.cmdCharmap};
}

std::vector<DrawnElement*> FontBox(MainWindow& form) {
    const MainWindowElements& e = form.Elements();
    return {&e.fontSample, &e.fontDescription, &e.fontCaption};
}

// True only if the notice shows and every button and font label is hidden; one left visible makes
// it false.
bool NoticeIsUp(MainWindow& form) {
    bool buttonsHidden = true;
    for (QPushButton* button : Buttons(form)) {
        buttonsHidden = buttonsHidden && !button->isVisible();
    }
    bool boxHidden = true;
    for (DrawnElement* label : FontBox(form)) {
        boxHidden = boxHidden && !label->IsVisible();
    }
    return form.Elements().emptyLabelNotice.IsVisible() && buttonsHidden && boxHidden;
}

// Not the opposite of NoticeIsUp: with the notice gone but one button still hidden, both are
// false. A widget counts as visible only while its window is shown, so this needs a shown window.
bool NoticeIsGone(MainWindow& form) {
    bool shown = !form.Elements().emptyLabelNotice.IsVisible();
    for (QPushButton* button : Buttons(form)) {
        shown = shown && button->isVisible();
    }
    for (DrawnElement* label : FontBox(form)) {
        shown = shown && label->IsVisible();
    }
    return shown;
}

QPoint PixelCentre(const DrawnElement& element) {
    return element.PixelRect().center();
}

// The text lines of a panel as bands of rows holding its text colour, top to bottom, and the
// first column of text in each.
struct TextBand {
    // Both rows are inclusive, and firstColumn is the leftmost over all rows of the band: rows 10
    // to 12 starting at columns 7, 5 and 6 give {10, 12, 5}.
    int top, bottom, firstColumn;
};
// Scans row by row; a row without ink closes the band, so two text lines count as two only if at
// least one empty row lies between them.
std::vector<TextBand> TextBands(const QImage& image, QColor ink) {
    std::vector<TextBand> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int first = -1;
        for (int x = 0; x < image.width() && first < 0; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The margins let in the softened edges of letters: for yellow (255, 255, 0), red from
            // 200, green from 156 and blue up to 99 count as ink.
            if (qAbs(c.red() - ink.red()) < 56 && qAbs(c.green() - ink.green()) < 100 &&
                qAbs(c.blue() - ink.blue()) < 100) {
                first = x;
            }
        }
        if (first >= 0 && !inBand) {
            bands.push_back({y, y, first});
            inBand = true;
        } else if (first >= 0) {
            bands.back().bottom = y;
            bands.back().firstColumn = std::min(bands.back().firstColumn, first);
        } else {
            inBand = false;
        }
    }
    return bands;
}

// Grabs from the canvas, so the rows and columns found in the picture count from the panel's own
// corner.
QImage PanelImage(MainWindow& form) {
    return form.Canvas().grab(form.Elements().messagePanel.PixelRect()).toImage();
}

}  // namespace

class PromptsTest : public QObject {
    Q_OBJECT
private slots:
    void setupPromptShowsTheSixLines() {
        MainWindowFixture f;
        ShowSetupPrompt(*f.form);
        const DrawnElement& panel = f.form->Elements().messagePanel;
        QVERIFY(panel.IsVisible());
        CompareCharacterByCharacter(panel.Caption(), SetupText());
        QVERIFY(!panel.Caption().contains(QChar(13)));
    }

    void resetPromptPutsItsSentenceOnTheThirdLine() {
        MainWindowFixture f;
        ShowSetupPrompt(*f.form);
        // Follows the set-up prompt on purpose: the reset text must replace the six lines in the
        // shared panel, not be added to them.
        ShowResetPrompt(*f.form);
        const DrawnElement& panel = f.form->Elements().messagePanel;
        QVERIFY(panel.IsVisible());
        CompareCharacterByCharacter(panel.Caption(), ResetText());
        // Drawn, the two carriage returns leave two empty text lines above the sentence.
        const auto bands = TextBands(PanelImage(*f.form), QColor(255, 255, 0));
        QVERIFY(!bands.empty());
        const int lineHeight = QFontMetrics(panel.Font()).height();
        // With a line height of 15, the first ink may be no higher than row 30.
        QVERIFY2(bands.front().top >= 2 * lineHeight,
                 qPrintable(QStringLiteral("sentence starts at row %1").arg(bands.front().top)));
        // In the face that stands in for the window's, the sentence fits the panel on one line.
        if (QFontInfo(panel.Font()).family() != QLatin1String("Liberation Sans")) {
            // Comes after the checks of caption and height, which do not need this face; in a
            // wider one the sentence could wrap and give a second band.
            TABRINO_SKIP_OR_FAIL(
                QStringLiteral("needs fonts-liberation2 (scripts/debian-packages.txt)"));
        }
        QCOMPARE(bands.size(), size_t(1));
    }

    void hidePromptKeepsTheCaption() {
        MainWindowFixture f;
        ShowSetupPrompt(*f.form);
        HidePrompt(*f.form);
        QVERIFY(!f.form->Elements().messagePanel.IsVisible());
        // Hiding only takes the panel out of sight; its text stays until another prompt sets it.
        QCOMPARE(f.form->Elements().messagePanel.Caption(), SetupText());
    }

    void setupPromptCentresEachLineAndKeepsTheLeadingBlanks() {
        MainWindowFixture f;
        ShowSetupPrompt(*f.form);
        const auto withBlanks = TextBands(PanelImage(*f.form), QColor(255, 255, 0));
        // Six bands also mean that no line wrapped, and make the indexes below valid.
        QCOMPARE(withBlanks.size(), size_t(6));
        DrawnElement& panel = f.form->Elements().messagePanel;
        const QString caption = panel.Caption();
        // The text is copied because replace works in place. Three blanks of 4 pixels widen the
        // line by 12, which moves its start 6 to the left and its first letter 6 to the right; a
        // panel that trimmed them would show no shift.
        panel.SetCaption(
            QString(caption).replace(QStringLiteral("   Paper"), QStringLiteral("Paper")));
        const auto withoutBlanks = TextBands(PanelImage(*f.form), QColor(255, 255, 0));
        QCOMPARE(withoutBlanks.size(), size_t(6));
        // The blanks push the centred paper-size line to the right; the others stay put.
        QVERIFY(withBlanks[2].firstColumn > withoutBlanks[2].firstColumn);
        QCOMPARE(withBlanks[1].firstColumn, withoutBlanks[1].firstColumn);
        // Centred: the widest line starts further left than the short "Width: 300".
        QVERIFY(withBlanks[0].firstColumn < withBlanks[4].firstColumn);
    }

    void noticeHidesTheButtonsAndTheCurrentFontBoxWithOneBeep() {
        MainWindowFixture f;
        ShowEmptyLabelNotice(*f.form);
        QVERIFY(NoticeIsUp(*f.form));
        QCOMPARE(f.bell.beeps, 1);
        DismissEmptyLabelNotice(*f.form);
        QVERIFY(NoticeIsGone(*f.form));
        // Still 1: showing the notice beeps, dismissing it does not.
        QCOMPARE(f.bell.beeps, 1);
    }

    void currentFontBoxShowsWhatItShowedBefore() {
        MainWindowFixture f;
        MainWindow& form = *f.form;
        // Bold and 12 points are set before the box is refreshed, so that what it shows comes from
        // the line's own settings.
        form.Line(0).SetBold(true);
        form.Line(0).SetFontSize(12);
        form.RefreshCurrentFontBox();
        const QString face = form.Elements().fontSample.Caption();
        const QString description = form.Elements().fontDescription.Caption();
        const QFont sample = form.Elements().fontSample.Font();
        ShowEmptyLabelNotice(form);
        DismissEmptyLabelNotice(form);
        QCOMPARE(form.Elements().fontSample.Caption(), face);
        QCOMPARE(form.Elements().fontDescription.Caption(), description);
        QCOMPARE(form.Elements().fontSample.Font(), sample);
        QCOMPARE(form.Elements().fontCaption.Caption(), QStringLiteral("Current Font"));
    }

    void clickOnThePictureDismissesIt() {
        MainWindowFixture f;
        f.ConnectCommands();
        ShowEmptyLabelNotice(*f.form);
        // A click elsewhere on the window leaves it up.
        QTest::mouseClick(&f.form->Canvas(), Qt::LeftButton, {},
                          PixelCentre(f.form->Elements().labelFace));
        QVERIFY(NoticeIsUp(*f.form));
        // The same kind of click, now on the picture, so only the place decides.
        QTest::mouseClick(&f.form->Canvas(), Qt::LeftButton, {},
                          PixelCentre(f.form->Elements().emptyLabelNotice));
        QVERIFY(NoticeIsGone(*f.form));
    }

    void keyInAnyLineDismissesItAndStillEditsTheLine_data() {
        QTest::addColumn<int>("line");
        QTest::addRow("line 1") << 0;
        QTest::addRow("line 5") << 4;
        QTest::addRow("line 8") << 7;
    }
    void keyInAnyLineDismissesItAndStillEditsTheLine() {
        QFETCH(int, line);
        MainWindowFixture f;
        f.ConnectCommands();
        QLineEdit& field = f.form->Line(line).Field();
        field.setText(QStringLiteral("ab"));
        // The reason for the focus matters: a line edit selects its whole text when reached by
        // Tab, and the key would then replace "ab" and leave "c". Given by mouse, the cursor stays
        // at the end and the result is "abc".
        field.setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field.hasFocus());
        ShowEmptyLabelNotice(*f.form);
        QTest::keyClick(&field, Qt::Key_C);
        QVERIFY(NoticeIsGone(*f.form));
        QCOMPARE(field.text(), QStringLiteral("abc"));
        // The one beep is the notice's; the key that dismisses it adds none.
        QCOMPARE(f.bell.beeps, 1);
    }

    // The key handling is connected here too, but with no notice up it must neither beep nor bring
    // up the panel.
    void keyWhileTheNoticeIsHiddenChangesOnlyTheLine() {
        MainWindowFixture f;
        f.ConnectCommands();
        QLineEdit& field = f.form->Line(2).Field();
        field.setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(field.hasFocus());
        QTest::keyClick(&field, Qt::Key_X);
        QCOMPARE(field.text(), QStringLiteral("x"));
        QVERIFY(NoticeIsGone(*f.form));
        QVERIFY(!f.form->Elements().messagePanel.IsVisible());
        QCOMPARE(f.bell.beeps, 0);
    }

    void pasteThroughTheEditMenuLeavesItUp() {
        MainWindowFixture f;
        f.ConnectCommands();
        ShowEmptyLabelNotice(*f.form);
        // Neither the menu command nor the inserted text may dismiss the notice, so dismissal
        // cannot hang on the field's text changing.
        f.form->Elements().mnuEditItem[2].trigger();
        // What a paste does to the line: its text changes without a key going down in it.
        f.form->Line(f.form->CurrentLine()).Field().insert(QStringLiteral("pasted"));
        QVERIFY(NoticeIsUp(*f.form));
    }

    void noticePictureIsItsOwnSize() {
        QSvgRenderer renderer(QStringLiteral(":/artwork/empty-label-notice.svg"));
        QVERIFY(renderer.isValid());
        QCOMPARE(renderer.defaultSize(), QSize(162, 289));
        MainWindowFixture f;
        // The element must match the artwork's default size, or the picture would be drawn scaled;
        // a change to one needs the same change to the other.
        QCOMPARE(f.form->Elements().emptyLabelNotice.PixelRect().size(), QSize(162, 289));
        QCOMPARE(f.form->Elements().emptyLabelNotice.PixelRect().topLeft(),
                 TwipsToPixels(QPoint(240, 270)));
    }
};

QTEST_MAIN(PromptsTest)
#include "test_Prompts.moc"
