// The windowed controls of a window's canvas: buttons, text fields and text boxes built from
// their table rows, with their colours, the window's default and cancel keys and the tab order.
#include <QKeySequence>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <iterator>

#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"
#include "platform/form/Twips.h"

namespace tabrino {

namespace {

// An invalid colour leaves its role as it is. The work starts from the widget's current palette,
// so roles set earlier survive.
void SetColours(QWidget& widget, QPalette::ColorRole backRole, QColor back,
                QPalette::ColorRole foreRole, QColor fore) {
    QPalette palette = widget.palette();
    if (back.isValid()) {
        palette.setColor(backRole, back);
    }
    if (fore.isValid()) {
        palette.setColor(foreRole, fore);
    }
    widget.setPalette(palette);
}

}  // namespace

void FormCanvas::BuildControl(const ElementDef& def) {
    QWidget* widget = nullptr;
    const QPalette& pal = def.paper ? ClassicPalette() : palette();
    const QColor fore = ResolveColour(def.foreColour, pal);
    const QColor back = ResolveColour(def.backColour, pal);
    const QString caption = TranslatedCaption(def.caption);
    // Each control gets its font before its text, so that its text is laid out once, in the
    // font it shows.
    const QFont font = MakeFont(def.font, def_.elementFont);
    if (def.kind == ElementKind::PushButton) {
        auto* button = new QPushButton(this);
        button->setFont(font);
        button->setText(caption);
        button->setAutoDefault(false);
        SetColours(*button, QPalette::Button, back, QPalette::ButtonText, fore);
        // The window's Enter and Esc press the default and the cancel button wherever the focus is.
        if (def.isDefault) {
            button->setDefault(true);
            for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
                auto* shortcut = new QShortcut(QKeySequence(key), this);
                connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
            }
        }
        if (def.isCancel) {
            auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
            connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
        }
        widget = button;
    } else if (def.kind == ElementKind::TextField) {
        auto* field = new QLineEdit(this);
        field->setFont(font);
        if (!caption.isEmpty()) {
            field->setText(caption);
        }
        if (def.paper) {
            field->setPalette(ClassicPalette());
        }
        field->setFrame(def.border != Border::None);
        field->setTextMargins(0, 0, 0, 0);
        SetColours(*field, QPalette::Base, back, QPalette::Text, fore);
        widget = field;
    } else {
        auto* box = new QPlainTextEdit(this);
        box->setFont(font);
        box->setPlainText(NormaliseLineBreaks(caption));
        if (def.border == Border::None) {
            box->setFrameStyle(QFrame::NoFrame);
        }
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        box->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Tab and Shift+Tab move the focus on, as between any other controls of the window;
        // the box takes no tab characters from the keyboard.
        box->setTabChangesFocus(true);
        SetColours(*box, QPalette::Base, back, QPalette::Text, fore);
        widget = box;
    }
    widget->setObjectName(QString::fromUtf8(def.name));
    if (def.index >= 0) {
        widget->setProperty("tabrinoIndex", def.index);
    }
    widget->setGeometry(TwipsRectToPixels(def.left, def.top, def.width, def.height));
    widget->setFocusPolicy(def.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setVisible(def.visible);
    controls_.push_back({&def, widget});
}

// Needs the controls built first, as it links what `controls_` holds at the time of the call. Tab
// indexes 2, 0, 1 give the links 0 to 1, then 1 to 2.
void FormCanvas::ApplyTabOrder() {
    std::vector<NamedControl> ordered;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(ordered),
                 [](const NamedControl& c) { return c.def->tabStop && c.def->tabIndex >= 0; });
    // Rows sharing a tab index keep the order in which they were built.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const NamedControl& a, const NamedControl& b) {
                         return a.def->tabIndex < b.def->tabIndex;
                     });
    // Links run from front to back, each starting at the control placed just before; with fewer
    // than two controls nothing is linked.
    for (size_t i = 1; i < ordered.size(); ++i) {
        QWidget::setTabOrder(ordered[i - 1].widget, ordered[i].widget);
    }
}

}  // namespace tabrino
