#include "platform/desktop/QtFontDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QValidator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/KeyboardReturn.h"
#include "platform/PlainButtons.h"

namespace tabrino {

namespace {

struct NamedColour {
    const char* name;
    QColor colour;
};

// The 16 colours the colour list offers, in its order.
const std::array<NamedColour, 16> kStandardColours = {{
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Black"), QColor(0, 0, 0)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Maroon"), QColor(128, 0, 0)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Green"), QColor(0, 128, 0)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Olive"), QColor(128, 128, 0)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Navy"), QColor(0, 0, 128)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Purple"), QColor(128, 0, 128)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Teal"), QColor(0, 128, 128)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Gray"), QColor(128, 128, 128)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Silver"), QColor(192, 192, 192)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Red"), QColor(255, 0, 0)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Lime"), QColor(0, 255, 0)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Yellow"), QColor(255, 255, 0)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Blue"), QColor(0, 0, 255)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Fuchsia"), QColor(255, 0, 255)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "Aqua"), QColor(0, 255, 255)},
    {QT_TRANSLATE_NOOP("tabrino::FontDialog", "White"), QColor(255, 255, 255)},
}};

constexpr float kFallbackSize = 8.25F;

QIcon Swatch(QColor colour) {
    QPixmap pixmap(16, 12);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The swatches of the standard colours, made once a run. Qt keeps each icon it paints in its
// pixmap cache under that pixmap's own key, so swatches made afresh for each use of the dialog
// would leave one more entry there each time.
const QIcon& StandardSwatch(size_t index) {
    static const std::array<QIcon, kStandardColours.size()> swatches = [] {
        std::array<QIcon, kStandardColours.size()> made;
        for (size_t i = 0; i < made.size(); ++i) {
            made.at(i) = Swatch(kStandardColours.at(i).colour);
        }
        return made;
    }();
    return swatches.at(index);
}

// The style of `family` that is bold and slanted (italic or oblique) as asked, by the family's
// own name for it ("Book", "Oblique", "Bold Italic"); of several, the one nearest the asked
// weight and then the plainest (the shortest name: "Oblique" before "Condensed Oblique"); empty
// where the family has none such. The chooser finds a style only by name, and the names differ
// between families: asked for "Normal", it would take DejaVu Sans Mono's first style, "Oblique".
QString StyleFor(const QString& family, bool bold, bool italic) {
    const int wanted = bold ? QFont::Bold : QFont::Normal;
    QString best;
    int bestDistance = 0;
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles) {
        // QFontDatabase::italic() knows italic styles only, not oblique ones.
        const bool slanted = QFontDatabase::font(family, style, 12).style() != QFont::StyleNormal;
        if (slanted != italic || QFontDatabase::bold(family, style) != bold) {
            continue;
        }
        const int distance = std::abs(QFontDatabase::weight(family, style) - wanted);
        if (best.isEmpty() || distance < bestDistance ||
            (distance == bestDistance && style.size() < best.size())) {
            best = style;
            bestDistance = distance;
        }
    }
    return best;
}

// `font` in the style of its family that is bold and italic as asked, named as the chooser
// lists it.
void TakeStyle(QFont& font, bool bold, bool italic) {
    font.setBold(bold);
    font.setItalic(italic);
    const QString style = StyleFor(font.family(), bold, italic);
    if (!style.isEmpty()) {
        font.setStyleName(style);
    }
}

// The font the chooser opens on: the face the line is drawn with (a face the machine lacks
// resolves to another, which the chooser shows rather than a bare fallback), in its style.
QFont InitialFont(const FontChoice& choice) {
    QFont font(choice.face);
    font.setPointSizeF(choice.size > 0 ? choice.size : kFallbackSize);
    font.setUnderline(choice.underline);
    font.setStrikeOut(choice.strikeout);
    if (!QFontDatabase::hasFamily(choice.face)) {
        font.setBold(choice.bold);
        font.setItalic(choice.italic);
        font.setFamily(QFontInfo(font).family());
    }
    TakeStyle(font, choice.bold, choice.italic);
    return font;
}

// The chooser's size field: the one of its fields that takes whole numbers only.
QLineEdit* SizeField(QFontDialog& chooser) {
    const QList<QLineEdit*> fields = chooser.findChildren<QLineEdit*>();
    for (QLineEdit* field : fields) {
        if (qobject_cast<const QIntValidator*>(field->validator()) != nullptr) {
            return field;
        }
    }
    return nullptr;
}

// Enter confirms the whole window and Escape cancels it, from every control in it. The embedded
// chooser would take them for itself: Enter in its lists, or Escape anywhere in it, would close
// just the chooser inside the window, and Enter in its fields would do nothing. A push button
// keeps its own Enter, which presses it; an open list of a combo box is a window of its own and
// keeps its Enter and Escape too.
class WindowKeys : public QObject {
public:
    WindowKeys(QDialog& window, QPushButton& ok) : QObject(&window), window_(window), ok_(ok) {}

    // Watches every control the window holds now; the last filter installed is the first asked.
    void WatchControls() {
        const QList<QWidget*> controls = window_.findChildren<QWidget*>();
        for (QWidget* control : controls) {
            if (qobject_cast<QPushButton*>(control) == nullptr) {
                control->installEventFilter(this);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::KeyPress || control == nullptr ||
            control->window() != &window_) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers != Qt::NoModifier) {
            return QObject::eventFilter(watched, event);
        }
        if (key->key() == Qt::Key_Escape) {
            window_.reject();
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            ok_.click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& window_;
    QPushButton& ok_;
};

// The letter marked with '&' in `text`, lower-cased; none for a text without one.
QChar AccessKey(const QString& text) {
    const qsizetype mark = text.indexOf(QLatin1Char('&'));
    return mark >= 0 && mark + 1 < text.size() ? text.at(mark + 1).toLower() : QChar();
}

// Alt and a letter reach one control of the window only. Qt's translations of the chooser's own
// labels can share a letter among themselves or with the window's other controls (German:
// "&Schriftart" and "&Schriftsystem"); a label of the chooser whose letter is taken moves its
// mark to the first letter of its text that is free. The window's own controls keep theirs.
void GiveChooserUniqueAccessKeys(QDialog& window, QWidget& chooser) {
    QSet<QChar> taken;
    QList<QLabel*> chooserLabels;
    const QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        auto* label = qobject_cast<QLabel*>(widget);
        if (label != nullptr && label->buddy() != nullptr && chooser.isAncestorOf(label)) {
            chooserLabels << label;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            taken << AccessKey(button->text());
        } else if (label != nullptr && label->buddy() != nullptr) {
            taken << AccessKey(label->text());
        }
    }
    for (QLabel* label : chooserLabels) {
        const QChar key = AccessKey(label->text());
        if (key.isNull() || !taken.contains(key)) {
            taken << key;
            continue;
        }
        QString plain = label->text();
        plain.remove(QLatin1Char('&'));
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (plain.at(i).isLetter() && !taken.contains(plain.at(i).toLower())) {
                taken << plain.at(i).toLower();
                label->setText(plain.left(i) + QLatin1Char('&') + plain.mid(i));
                break;
            }
        }
    }
}

class FontWindow {
    Q_DECLARE_TR_FUNCTIONS(tabrino::FontDialog)

public:
    FontWindow(QWidget* owner, const FontChoice& given, FontDialogFlags flags)
        : window_(owner), given_(given) {
        window_.setObjectName(QStringLiteral("FontDialog"));
        window_.setWindowTitle(tr("Font"));
        auto* layout = new QVBoxLayout(&window_);
        BuildChooser(*layout);
        BuildEffects(*layout);
        BuildButtons(*layout);
        effects_->setVisible(flags.testFlag(FontDialogFlag::Effects));
        GiveChooserUniqueAccessKeys(window_, *chooser_);
        Load();
    }

    bool Run(FontChoice& choice) {
        const bool chosen = window_.exec() == QDialog::Accepted;
        GiveKeyboardBack(window_.parentWidget(), &window_);
        if (!chosen) {
            return false;
        }
        choice = Chosen();
        return true;
    }

private:
    void BuildChooser(QVBoxLayout& layout) {
        chooser_ = new QFontDialog(&window_);
        chooser_->setObjectName(QStringLiteral("fontChooser"));
        chooser_->setWindowFlags(Qt::Widget);
        chooser_->setSizeGripEnabled(false);
        chooser_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
        // Its own underline and strikeout give way to the effects group below (underline and
        // colour: what a label line can carry, so no strikeout); the sample keeps
        // the room they leave, or the layout squeezes it to nothing.
        const QList<QGroupBox*> groups = chooser_->findChildren<QGroupBox*>();
        for (QGroupBox* group : groups) {
            if (!group->findChildren<QCheckBox*>().isEmpty()) {
                const int room = group->sizeHint().height();
                group->hide();
                for (QGroupBox* other : groups) {
                    if (other != group) {
                        other->setMinimumHeight(std::max(other->minimumHeight(), room * 3 / 2));
                    }
                }
            }
        }
        layout.addWidget(chooser_);
    }

    void BuildEffects(QVBoxLayout& layout) {
        effects_ = new QGroupBox(tr("Effects"), &window_);
        effects_->setObjectName(QStringLiteral("effects"));
        auto* row = new QHBoxLayout(effects_);
        underline_ = new QCheckBox(tr("&Underline"), effects_);
        underline_->setObjectName(QStringLiteral("underline"));
        colour_ = new QComboBox(effects_);
        colour_->setObjectName(QStringLiteral("colour"));
        for (size_t i = 0; i < kStandardColours.size(); ++i) {
            const NamedColour& named = kStandardColours.at(i);
            colour_->addItem(StandardSwatch(i),
                             QCoreApplication::translate("tabrino::FontDialog", named.name),
                             named.colour);
        }
        auto* colourLabel = new QLabel(tr("&Colour:"), effects_);
        colourLabel->setBuddy(colour_);
        row->addWidget(underline_);
        row->addWidget(colourLabel);
        row->addWidget(colour_, 1);
        layout.addWidget(effects_);
        QObject::connect(underline_, &QCheckBox::toggled, &window_, [this] { ShowEffects(); });
        QObject::connect(colour_, &QComboBox::currentIndexChanged, &window_,
                         [this] { ShowColour(); });
    }

    void BuildButtons(QVBoxLayout& layout) {
        auto* buttons =
            new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &window_);
        QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
        ok->setObjectName(QStringLiteral("ok"));
        ok->setDefault(true);
        buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
        // Text-only, as in the program's other dialogs: each use would otherwise leave the
        // style's standard OK and Cancel icons in Qt's pixmap cache.
        DropButtonIcons(buttons->buttons());
        QObject::connect(buttons, &QDialogButtonBox::accepted, &window_, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &window_, &QDialog::reject);
        layout.addWidget(buttons);
        keys_ = new WindowKeys(window_, *ok);
        keys_->WatchControls();
        // Should the chooser still close itself some other way, the window does what the
        // chooser was told, and the chooser stays in it.
        QObject::connect(chooser_, &QDialog::finished, &window_, [this, ok](int result) {
            chooser_->setVisible(true);
            if (result == QDialog::Accepted) {
                ok->click();
            } else {
                window_.reject();
            }
        });
    }

    void Load() {
        const QFont initial = InitialFont(given_);
        chooser_->setCurrentFont(initial);
        bold_ = initial.bold();
        italic_ = initial.italic();
        family_ = chooser_->currentFont().family();
        sizeField_ = SizeField(*chooser_);
        // The chooser lists and takes whole sizes only; a size such as 8.25 is shown as it is
        // until the user picks or types another.
        if (sizeField_ != nullptr && initial.pointSizeF() != std::round(initial.pointSizeF())) {
            exactSize_ = initial.pointSizeF();
            ShowExactSize();
            // A size typed is the user's; one picked in the list shows in ShowExactSize.
            QObject::connect(sizeField_, &QLineEdit::textEdited, &window_,
                             [this] { exactSize_.reset(); });
        }
        QObject::connect(chooser_, &QFontDialog::currentFontChanged, &window_,
                         [this](const QFont& font) { FollowChooser(font); });
        shown_ = chooser_->currentFont();
        underline_->setChecked(given_.underline);
        SelectColour(given_.colour);
        ShowColour();
    }

    // After every change in the chooser: a face chosen keeps the style the font had (the chooser
    // would take the new family's first style), a style chosen is the style from then on, and
    // an exact size not yet changed stays.
    void FollowChooser(const QFont& font) {
        if (following_) {
            return;
        }
        following_ = true;
        if (font.family() != family_) {
            family_ = font.family();
            const QString style = StyleFor(family_, bold_, italic_);
            if (!style.isEmpty() && style != QFontDatabase::styleString(font)) {
                QFont kept = font;
                TakeStyle(kept, bold_, italic_);
                chooser_->setCurrentFont(kept);
            }
        } else {
            bold_ = font.bold();
            italic_ = font.italic();
        }
        ShowExactSize();
        following_ = false;
    }

    // The exact size in the size field and the sample, without the chooser taking it for the
    // user's. The chooser puts its whole size back into the field after each change of face or
    // style; another size there is one the user picked.
    void ShowExactSize() {
        if (!exactSize_) {
            return;
        }
        const QString exact = QLocale().toString(*exactSize_);
        if (sizeField_->text() != exact && sizeField_->text().toInt() != qRound(*exactSize_)) {
            exactSize_.reset();
            return;
        }
        {
            const QSignalBlocker quiet(sizeField_);
            sizeField_->setText(exact);
        }
        auto* sample = chooser_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
        if (sample != nullptr) {
            QFont font = sample->font();
            font.setPointSizeF(*exactSize_);
            sample->setFont(font);
        }
    }

    void SelectColour(QColor colour) {
        const QColor opaque = colour.toRgb();
        for (int i = 0; i < colour_->count(); ++i) {
            if (colour_->itemData(i).value<QColor>().rgb() == opaque.rgb()) {
                colour_->setCurrentIndex(i);
                return;
            }
        }
        // A colour outside the list stays the choice until the user picks another.
        colour_->addItem(
            Swatch(opaque),
            tr("Custom (%1, %2, %3)").arg(opaque.red()).arg(opaque.green()).arg(opaque.blue()),
            opaque);
        colour_->setCurrentIndex(colour_->count() - 1);
    }

    void ShowEffects() {
        QFont font = chooser_->currentFont();
        font.setUnderline(underline_->isChecked());
        // No label line is ever struck out, so neither is the sample.
        font.setStrikeOut(false);
        chooser_->setCurrentFont(font);
    }

    void ShowColour() {
        auto* sample = chooser_->findChild<QLineEdit*>(QStringLiteral("qt_fontDialog_sampleEdit"));
        if (sample == nullptr) {
            return;
        }
        QPalette palette = sample->palette();
        palette.setColor(QPalette::Text, colour_->currentData().value<QColor>());
        sample->setPalette(palette);
    }

    FontChoice Chosen() const {
        const QFont font = chooser_->currentFont();
        const bool sameFace = font.family() == shown_.family();
        const bool sameStyle =
            sameFace && QFontDatabase::styleString(font) == QFontDatabase::styleString(shown_);
        FontChoice choice = given_;
        choice.face = sameFace ? given_.face : font.family();
        choice.bold = sameStyle ? given_.bold : font.bold();
        choice.italic = sameStyle ? given_.italic : font.italic();
        choice.size = font.pointSizeF() == shown_.pointSizeF()
                          ? given_.size
                          : static_cast<float>(font.pointSizeF());
        choice.underline = underline_->isChecked();
        choice.colour = colour_->currentData().value<QColor>();
        return choice;
    }

    QDialog window_;
    FontChoice given_;
    QFont shown_;
    QFontDialog* chooser_ = nullptr;
    QGroupBox* effects_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QComboBox* colour_ = nullptr;
    WindowKeys* keys_ = nullptr;      // owned by window_
    QLineEdit* sizeField_ = nullptr;  // the chooser's own
    std::optional<double> exactSize_;
    QString family_;     // the face the chooser shows
    bool bold_ = false;  // the style asked for, kept when the face changes
    bool italic_ = false;
    bool following_ = false;
};

}  // namespace

bool QtFontDialog::Run(QWidget* owner, FontChoice& choice, FontDialogFlags flags) {
    FontWindow window(owner, choice, flags);
    return window.Run(choice);
}

}  // namespace tabrino
