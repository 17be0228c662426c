/*
 * Plays the user in the font dialog and checks what QtFontDialog hands back. Run does not return
 * until the dialog is closed, so each test first registers a callback with WhenDialogOpens and
 * then calls Run; the callback reads or changes the controls and closes the dialog with ok or
 * cancel. What it sees goes into locals captured by reference, which are compared once Run has
 * returned. The FontChoice passed to Run works both ways: the dialog opens on it, and it carries
 * the result after OK.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/desktop/QtFontDialog.h"
#include "platform/form/FormStyle.h"
#include "support/FontChooserParts.h"
#include "support/ModalDialog.h"

using namespace tabrino;

namespace {

// Runs `act` on the font dialog once it is up.
void WhenDialogOpens(const std::function<void(QDialog&)>& act) {
    test::WhenModalOpens<QDialog>(QStringLiteral("FontDialog"), act);
}

// Looks a control up by both type and object name. It returns a reference, so there is no null to
// hand back, and a missing control ends the whole test program with its name instead of failing
// one test.
template <class T>
T& Part(QDialog& dialog, const char* name) {
    T* part = dialog.findChild<T*>(QString::fromLatin1(name));
    if (part == nullptr) {
        qFatal("font dialog has no %s", name);
    }
    return *part;
}

// Clicking "ok" or "cancel" ends the dialog, so callbacks read what they need before calling this.
void Press(QDialog& dialog, const char* button) {
    Part<QPushButton>(dialog, button).click();
}

// Leaves strikeout at its default; the tests that need one set it on the result.
FontChoice Choice(const char* face, float size, bool bold, bool italic, bool underline,
                  QColor colour) {
    return {.face = QString::fromLatin1(face),
            .size = size,
            .bold = bold,
            .italic = italic,
            .underline = underline,
            .colour = colour};
}

// A failed QCOMPARE returns from this helper only, so the test is marked as failed but its caller
// goes on. Colours are compared by their RGB values because QColor's own equality also takes in
// the colour model and alpha.
void CompareChoices(const FontChoice& actual, const FontChoice& expected) {
    QCOMPARE(actual.face, expected.face);
    QCOMPARE(actual.size, expected.size);
    QCOMPARE(actual.bold, expected.bold);
    QCOMPARE(actual.italic, expected.italic);
    QCOMPARE(actual.underline, expected.underline);
    QCOMPARE(actual.strikeout, expected.strikeout);
    QCOMPARE(actual.colour.rgb(), expected.colour.rgb());
}

// The face a line of `face` is drawn with on this machine: itself, or what it resolves to.
QString DrawnFace(const QString& face) {
    InstallFontSubstitutes();  // as the windows have them
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    // QFont::family would only repeat the name asked for, while QFontInfo reports the family that
    // was actually matched. The style hint above steers the match when the face is not installed.
    return QFontInfo(font).family();
}

}  // namespace

// A _data slot has to be declared here beside its test: Qt Test finds both by name through the
// meta-object, and without the table QFETCH would have no row to read.
class FontDialogTest : public QObject {
    Q_OBJECT
private slots:
    void offersTheSixteenStandardColours();
    void opensOnTheGivenChoiceAndOkKeepsIt_data();
    void opensOnTheGivenChoiceAndOkKeepsIt();
    void okReturnsWhatTheUserChose();
    void cancelLeavesTheChoiceAlone();
    void escapeInTheChooserCancelsTheWholeDialog();
    void enterAndEscapeActOnTheWholeDialogFromEveryControl_data();
    void enterAndEscapeActOnTheWholeDialogFromEveryControl();
    void withoutEffectsTheEffectsGroupIsHiddenAndKept();
    void theSampleShowsTheEffectsAndColour();
    void offersNoStrikeoutAndHandsAGivenOneBack();
    void opensOnTheFontTheLineIsDrawnIn_data();
    void opensOnTheFontTheLineIsDrawnIn();
    void choosingAFaceKeepsTheStyleAndSize_data();
    void choosingAFaceKeepsTheStyleAndSize();
};

void FontDialogTest::offersTheSixteenStandardColours() {
    // The order counts, since entry i is compared with item i of the dialog's list.
    const std::pair<const char*, QRgb> expected[] = {
        {"Black", qRgb(0, 0, 0)},        {"Maroon", qRgb(128, 0, 0)},
        {"Green", qRgb(0, 128, 0)},      {"Olive", qRgb(128, 128, 0)},
        {"Navy", qRgb(0, 0, 128)},       {"Purple", qRgb(128, 0, 128)},
        {"Teal", qRgb(0, 128, 128)},     {"Gray", qRgb(128, 128, 128)},
        {"Silver", qRgb(192, 192, 192)}, {"Red", qRgb(255, 0, 0)},
        {"Lime", qRgb(0, 255, 0)},       {"Yellow", qRgb(255, 255, 0)},
        {"Blue", qRgb(0, 0, 255)},       {"Fuchsia", qRgb(255, 0, 255)},
        {"Aqua", qRgb(0, 255, 255)},     {"White", qRgb(255, 255, 255)},
    };
    QStringList names;
    QList<QRgb> colours;
    // Names and colours are copied out while the dialog is up. It is then cancelled, as only the
    // contents of the list matter here.
    WhenDialogOpens([&](QDialog& dialog) {
        auto& list = Part<QComboBox>(dialog, "colour");
        for (int i = 0; i < list.count(); ++i) {
            names << list.itemText(i);
            colours << list.itemData(i).value<QColor>().rgb();
        }
        Press(dialog, "cancel");
    });
    FontChoice choice = Choice("DejaVu Sans", 10, false, false, false, Qt::black);
    QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects);
    // Checked before the loop because a failed QCOMPARE leaves the test, which keeps the indexing
    // below within both lists.
    QCOMPARE(names.size(), 16);
    for (int i = 0; i < 16; ++i) {
        QCOMPARE(names[i], QString::fromLatin1(expected[i].first));
        QCOMPARE(colours[i], expected[i].second);
    }
}

void FontDialogTest::opensOnTheGivenChoiceAndOkKeepsIt_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<float>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("colourShown");
    // A face the machine lacks and a size the chooser cannot show come back as given.
    QTest::newRow("missing face, fractional size")
        << "MS Sans Serif" << 8.25F << true << false << false << QColor(255, 0, 0) << "Red";
    QTest::newRow("installed face")
        << "DejaVu Serif" << 12.0F << false << true << true << QColor(0, 0, 128) << "Navy";
    // A colour that is not one of the sixteen must not be snapped to a near one: the list shows it
    // by its components, and OK returns it unchanged.
    QTest::newRow("colour outside the list") << "DejaVu Sans" << 9.75F << true << true << true
                                             << QColor(10, 20, 30) << "Custom (10, 20, 30)";
}

void FontDialogTest::opensOnTheGivenChoiceAndOkKeepsIt() {
    QFETCH(QString, face);
    QFETCH(float, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(QColor, colour);
    QFETCH(QString, colourShown);
    const FontChoice given{.face = face,
                           .size = size,
                           .bold = bold,
                           .italic = italic,
                           .underline = underline,
                           .colour = colour};
    bool effectsShown = false;
    // Starts at the opposite of what is expected, so the comparison fails if the callback never
    // ran. effectsShown starts at false for the same reason.
    bool underlineShown = !underline;
    QString colourName;
    QFont chooserFont;
    WhenDialogOpens([&](QDialog& dialog) {
        effectsShown = Part<QGroupBox>(dialog, "effects").isVisible();
        underlineShown = Part<QCheckBox>(dialog, "underline").isChecked();
        colourName = Part<QComboBox>(dialog, "colour").currentText();
        chooserFont = Part<QFontDialog>(dialog, "fontChooser").currentFont();
        Press(dialog, "ok");
    });
    FontChoice choice = given;
    QVERIFY(
        QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects));
    QVERIFY(effectsShown);
    QCOMPARE(underlineShown, underline);
    QCOMPARE(colourName, colourShown);
    // Only the styles of the chooser's font are compared, not its face: for the face the machine
    // lacks, the chooser holds a substitute.
    QCOMPARE(chooserFont.bold(), bold);
    QCOMPARE(chooserFont.italic(), italic);
    // The result must equal what was given, field by field, so "MS Sans Serif" at 8.25 may come
    // back neither as the substitute face nor as a rounded size.
    CompareChoices(choice, given);
}

void FontDialogTest::okReturnsWhatTheUserChose() {
    bool picked = false;
    WhenDialogOpens([&picked](QDialog& dialog) {
        // The face goes first because the styles on offer depend on it: "Bold Italic" is a style
        // of DejaVu Serif, whereas DejaVu Sans Mono calls its own "Bold Oblique". The chain stops
        // at the first pick that fails, and picked then stays false.
        picked = test::PickInFontChooser(dialog, QStringLiteral("DejaVu Serif")) &&
                 test::PickInFontChooser(dialog, QStringLiteral("Bold Italic")) &&
                 test::PickInFontChooser(dialog, QStringLiteral("14"));
        Part<QCheckBox>(dialog, "underline").setChecked(true);
        auto& colour = Part<QComboBox>(dialog, "colour");
        colour.setCurrentIndex(colour.findText(QStringLiteral("Lime")));
        Press(dialog, "ok");
    });
    // Differs from the expected result in face, size, bold, italic, underline and colour, so a
    // field that OK failed to carry over cannot match by accident.
    FontChoice choice = Choice("MS Sans Serif", 8.25F, false, false, false, Qt::black);
    QVERIFY(
        QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects));
    QVERIFY(picked);
    const FontChoice expected = Choice("DejaVu Serif", 14, true, true, true, QColor(0, 255, 0));
    CompareChoices(choice, expected);
}

void FontDialogTest::cancelLeavesTheChoiceAlone() {
    WhenDialogOpens([](QDialog& dialog) {
        // Two settings are changed before cancelling; with nothing changed, an untouched choice
        // would prove nothing.
        Part<QCheckBox>(dialog, "underline").setChecked(true);
        auto& colour = Part<QComboBox>(dialog, "colour");
        colour.setCurrentIndex(colour.findText(QStringLiteral("Blue")));
        Press(dialog, "cancel");
    });
    const FontChoice given = Choice("DejaVu Sans", 10, false, false, false, Qt::black);
    FontChoice choice = given;
    QVERIFY(!QtFontDialog().Run(nullptr, choice,
                                FontDialogFlag::ScreenFonts | FontDialogFlag::Effects));
    CompareChoices(choice, given);
}

void FontDialogTest::escapeInTheChooserCancelsTheWholeDialog() {
    bool stillOpen = false;
    WhenDialogOpens([&](QDialog& dialog) {
        // Escape typed in the chooser's own fields must not close just the chooser.
        QLineEdit* field = Part<QFontDialog>(dialog, "fontChooser").findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        QTest::keyClick(field, Qt::Key_Escape);
        stillOpen = dialog.isVisible();
        // If Escape did not close the window, cancel does, so that Run can return and the failure
        // is reported below instead of the test hanging.
        if (stillOpen) {
            Press(dialog, "cancel");
        }
    });
    const FontChoice given = Choice("DejaVu Sans", 10, false, false, false, Qt::black);
    FontChoice choice = given;
    QVERIFY(!QtFontDialog().Run(nullptr, choice,
                                FontDialogFlag::ScreenFonts | FontDialogFlag::Effects));
    QVERIFY(!stillOpen);
}

namespace {

// A control of the font window by what it is: the chooser's fields and lists in the order it
// builds them (face, style, size), its writing-system list and sample, or one of the effects.
QWidget* Control(QDialog& dialog, const QString& which) {
    auto& chooser = Part<QFontDialog>(dialog, "fontChooser");
    const QList<QLineEdit*> fields = chooser.findChildren<QLineEdit*>();
    const QList<QListView*> lists = chooser.findChildren<QListView*>();
    const QStringList kinds{QStringLiteral("face"), QStringLiteral("style"),
                            QStringLiteral("size")};
    for (qsizetype i = 0; i < kinds.size(); ++i) {
        // "style field", for example, matches kinds[1] and gives the chooser's second line edit.
        // The size check keeps a chooser with fewer fields or lists from being read past the end;
        // the name then falls through to the lookups below.
        if (which == kinds[i] + QStringLiteral(" field") && i < fields.size()) {
            return fields[i];
        }
        if (which == kinds[i] + QStringLiteral(" list") && i < lists.size()) {
            return lists[i];
        }
    }
    if (which == QLatin1String("writing system")) {
        // The chooser's first combo box is taken to be the writing-system list.
        return chooser.findChild<QComboBox*>();
    }
    if (which == QLatin1String("sample")) {
        // This is the object name Qt itself gives the sample field inside QFontDialog.
        return chooser.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
    }
    // Anything else is taken as an object name in the window, which is how "underline" and
    // "colour" are found. The result is null when there is no such control, and the caller has to
    // check for it.
    return dialog.findChild<QWidget*>(which);
}

}  // namespace

void FontDialogTest::enterAndEscapeActOnTheWholeDialogFromEveryControl_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("key");
    // The face and style fields hand their focus to their lists, so they are reached as those.
    const char* const controls[] = {"face list", "style list",     "size field", "size list",
                                    "sample",    "writing system", "underline",  "colour"};
    // Eight controls with three keys each give 24 rows. Key_Return is the main Enter key and
    // Key_Enter the one on the keypad; they are separate codes in Qt, so handling one does not
    // cover the other.
    for (const char* control : controls) {
        QTest::addRow("Enter in %s", control)
            << QString::fromLatin1(control) << int(Qt::Key_Return);
        QTest::addRow("keypad Enter in %s", control)
            << QString::fromLatin1(control) << int(Qt::Key_Enter);
        QTest::addRow("Escape in %s", control)
            << QString::fromLatin1(control) << int(Qt::Key_Escape);
    }
}

void FontDialogTest::enterAndEscapeActOnTheWholeDialogFromEveryControl() {
    QFETCH(QString, control);
    QFETCH(int, key);
    // focused starts at false and windowStillOpen at true, so the checks after Run fail if the
    // callback never got as far as the key press.
    bool focused = false;
    bool chooserClosedItself = false;
    bool chooserHidden = false;
    bool windowStillOpen = true;
    WhenDialogOpens([&](QDialog& dialog) {
        auto& chooser = Part<QFontDialog>(dialog, "fontChooser");
        // The chooser is a QDialog in its own right, so Enter or Escape could finish it alone and
        // leave an empty window around it. Its finished signal and its hidden state are both
        // watched to catch that.
        QObject::connect(&chooser, &QDialog::finished, &dialog,
                         [&] { chooserClosedItself = true; });
        // Something chosen first, so that a confirmed dialog shows it came from this window.
        QFont font = chooser.currentFont();
        font.setPointSize(14);
        chooser.setCurrentFont(font);
        Part<QCheckBox>(dialog, "underline").setChecked(true);
        QWidget* target = Control(dialog, control);
        // focused is still false at this point, so a control that was not found fails after Run
        // with the message about the focus.
        if (target == nullptr) {
            Press(dialog, "cancel");
            return;
        }
        // QApplication::focusWidget reports a widget only in the active window, so the dialog has
        // to be active before the focus can be checked.
        QApplication::setActiveWindow(&dialog);
        target->setFocus(Qt::TabFocusReason);
        focused = QApplication::focusWidget() == target;
        // The key goes to whatever has the focus, as it would from a real keyboard. A keypad Enter
        // also carries the keypad modifier.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        chooserHidden = chooser.isHidden();
        windowStillOpen = dialog.isVisible();
        if (windowStillOpen) {
            Press(dialog, "cancel");
        }
    });
    const FontChoice given = Choice("DejaVu Sans", 10, false, false, false, Qt::black);
    FontChoice choice = given;
    const bool confirmed =
        QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects);
    QVERIFY2(focused, "the control could not take the focus");
    QVERIFY(!windowStillOpen);
    QVERIFY(!chooserClosedItself);
    QVERIFY(!chooserHidden);
    // Escape must drop the 14 points and the underline set in the callback and leave the given 10
    // points without underline. Both Enter keys must confirm them.
    if (key == Qt::Key_Escape) {
        QVERIFY(!confirmed);
        CompareChoices(choice, given);
    } else {
        QVERIFY(confirmed);
        QCOMPARE(choice.size, 14.0F);
        QVERIFY(choice.underline);
    }
}

void FontDialogTest::withoutEffectsTheEffectsGroupIsHiddenAndKept() {
    bool effectsShown = true;
    WhenDialogOpens([&](QDialog& dialog) {
        effectsShown = Part<QGroupBox>(dialog, "effects").isVisible();
        Press(dialog, "ok");
    });
    // Underline, strikeout and purple are all set although the dialog shows no control for them,
    // so an OK that reset any of them would show in the comparison.
    FontChoice given = Choice("DejaVu Sans", 11, false, false, true, QColor(128, 0, 128));
    given.strikeout = true;
    FontChoice choice = given;
    QVERIFY(QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts));
    QVERIFY(!effectsShown);
    CompareChoices(choice, given);
}

void FontDialogTest::theSampleShowsTheEffectsAndColour() {
    QLineEdit* sample = nullptr;
    int height = 0;
    QFont before;
    QFont after;
    QRgb colour = 0;
    // Height, fonts and colour are copied out while the dialog is open. After Run the sample
    // pointer is only tested for null, never followed.
    WhenDialogOpens([&](QDialog& dialog) {
        sample = dialog.findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
        if (sample == nullptr) {
            Press(dialog, "cancel");
            return;
        }
        height = sample->height();
        before = sample->font();
        // The given choice is underlined, so the sample must open underlined and lose the line as
        // soon as the box is cleared, with no OK in between.
        Part<QCheckBox>(dialog, "underline").setChecked(false);
        auto& list = Part<QComboBox>(dialog, "colour");
        list.setCurrentIndex(list.findText(QStringLiteral("Teal")));
        after = sample->font();
        // The Text role is the palette entry a line edit draws its text with.
        colour = sample->palette().color(QPalette::Text).rgb();
        Press(dialog, "cancel");
    });
    FontChoice choice = Choice("DejaVu Sans", 12, false, false, true, Qt::black);
    QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects);
    QVERIFY2(sample != nullptr, "the font chooser has no sample field");
    // The chooser's own effects are hidden; the sample must keep room to show the font.
    QVERIFY(height >= QFontMetrics(before).height());
    QVERIFY(before.underline() && !before.strikeOut());
    QVERIFY(!after.underline() && !after.strikeOut());
    QCOMPARE(colour, qRgb(0, 128, 128));
}

// A label line is never struck out, so the dialog offers no such choice anywhere, neither in
// its effects group nor in the chooser's own; a strikeout it was given comes back as given.
void FontDialogTest::offersNoStrikeoutAndHandsAGivenOneBack() {
    QStringList shown;
    WhenDialogOpens([&](QDialog& dialog) {
        const QList<QCheckBox*> boxes = dialog.findChildren<QCheckBox*>();
        for (const QCheckBox* box : boxes) {
            // Leaves out boxes hidden themselves or through a parent, such as the chooser's own
            // effects, which still exist as children of the dialog.
            if (box->isVisibleTo(&dialog)) {
                shown << box->text();
            }
        }
        Press(dialog, "ok");
    });
    FontChoice given = Choice("DejaVu Sans", 10, false, false, false, Qt::black);
    given.strikeout = true;
    FontChoice choice = given;
    QVERIFY(
        QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects));
    // The ampersand marks the access key and is part of the button's text. A single entry also
    // means that the chooser's own underline box is not showing a second time.
    QCOMPARE(shown, QStringList{QStringLiteral("&Underline")});
    CompareChoices(choice, given);
}

void FontDialogTest::opensOnTheFontTheLineIsDrawnIn_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<float>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QStringList>("shown");  // face, style, size
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    QTest::newRow("DejaVu Sans Mono Bold 12")
        << mono << 12.0F << true << false << QStringList{mono, "Bold", "12"};
    // The family's own name for its regular and its slanted styles.
    QTest::newRow("DejaVu Sans Mono 10")
        << mono << 10.0F << false << false << QStringList{mono, "Book", "10"};
    QTest::newRow("DejaVu Sans Mono Italic 10")
        << mono << 10.0F << false << true << QStringList{mono, "Oblique", "10"};
    QTest::newRow("DejaVu Sans Mono Bold Italic 9.75")
        << mono << 9.75F << true << true << QStringList{mono, "Bold Oblique", "9.75"};
    // A face this machine lacks: the face it is drawn with instead, and its size unrounded.
    QTest::newRow("MS Sans Serif 8.25")
        << "MS Sans Serif" << 8.25F << false << false
        << QStringList{DrawnFace(QStringLiteral("MS Sans Serif")), "Regular", "8.25"};
}

// The dialog opens on the font as the line shows it: the face it is drawn with, its size as it
// is, and its style; OK without a change gives the line back its own font.
void FontDialogTest::opensOnTheFontTheLineIsDrawnIn() {
    QFETCH(QString, face);
    QFETCH(float, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QStringList, shown);
    // The first entry is the face that should be shown, which for a substituted font is the
    // substitute and not the name in the line's choice.
    if (!QFontDatabase::hasFamily(shown.first())) {
        QSKIP("the face is not installed (fonts-dejavu-core, fonts-liberation2)");
    }
    QStringList fields;
    QFont sample;
    WhenDialogOpens([&](QDialog& dialog) {
        fields = test::ShownFontFields(dialog);
        sample = Part<QFontDialog>(dialog, "fontChooser").currentFont();
        Press(dialog, "ok");
    });
    // The buffer behind qPrintable lasts only to the end of this statement, which is enough
    // because Choice copies the name into a QString.
    const FontChoice given = Choice(qPrintable(face), size, bold, italic, false, Qt::black);
    FontChoice choice = given;
    QVERIFY(
        QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects));
    QCOMPARE(fields, shown);
    QCOMPARE(sample.family(), shown.first());
    // 8.25 and 9.75 are exact in binary, so widening the float to double adds no error to the
    // comparison.
    QCOMPARE(sample.pointSizeF(), double(size));
    QCOMPARE(sample.bold(), bold);
    QCOMPARE(sample.italic(), italic);
    // Showing a substitute must not change the choice: a line in "MS Sans Serif" sees another face
    // in the dialog and still gets its own name back.
    CompareChoices(choice, given);
}

void FontDialogTest::choosingAFaceKeepsTheStyleAndSize_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<float>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<QString>("style");  // shown once DejaVu Sans Mono is chosen
    QTest::newRow("regular") << "Liberation Sans" << 10.0F << false << false << "Book";
    QTest::newRow("italic") << "Liberation Sans" << 10.0F << false << true << "Oblique";
    // Weight and slant carry over, not the name of the style: bold italic has to turn into "Bold
    // Oblique", the new face's name for the same thing.
    QTest::newRow("bold italic") << "Liberation Serif" << 14.0F << true << true << "Bold Oblique";
    QTest::newRow("regular 8.25, a face the machine lacks")
        << "MS Sans Serif" << 8.25F << false << false << "Book";
}

// Choosing another face keeps the style and the size the font had: DejaVu Sans Mono chosen for
// a regular line stays regular, not its first style, Oblique.
void FontDialogTest::choosingAFaceKeepsTheStyleAndSize() {
    QFETCH(QString, face);
    QFETCH(float, size);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(QString, style);
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    // Both faces are needed: the one to choose and the one the line is drawn with before that.
    if (!QFontDatabase::hasFamily(mono) || !QFontDatabase::hasFamily(DrawnFace(face))) {
        QSKIP("the faces are not installed (fonts-dejavu-core, fonts-liberation2)");
    }
    QStringList fields;
    bool picked = false;
    WhenDialogOpens([&](QDialog& dialog) {
        picked = test::PickInFontChooser(dialog, mono);
        // Read after the pick, so these are the style and size the chooser settled on for the new
        // face.
        fields = test::ShownFontFields(dialog);
        Press(dialog, "ok");
    });
    FontChoice choice = Choice(qPrintable(face), size, bold, italic, false, Qt::black);
    QVERIFY(
        QtFontDialog().Run(nullptr, choice, FontDialogFlag::ScreenFonts | FontDialogFlag::Effects));
    QVERIFY(picked);
    // The size is formatted for the current locale: 10.0 gives "10", and 8.25 keeps its decimals.
    QCOMPARE(fields, (QStringList{mono, style, QLocale().toString(size)}));
    // Only the face may differ from what went in. In the 8.25 row the size has to survive the
    // change of face without being rounded to a whole number.
    CompareChoices(choice, Choice("DejaVu Sans Mono", size, bold, italic, false, Qt::black));
}

QTEST_MAIN(FontDialogTest)
#include "test_QtFontDialog.moc"
