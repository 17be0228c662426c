#include "platform/form/FormCanvas.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>

#include "platform/form/Artwork.h"
#include "platform/form/CanvasAccessibility.h"
#include "platform/form/FormStyle.h"
#include "platform/form/Twips.h"

namespace tabrino {

namespace {

bool IsWindowed(ElementKind kind) {
    return kind == ElementKind::PushButton || kind == ElementKind::TextField ||
           kind == ElementKind::TextBox;
}

Qt::Alignment ToQt(Align align) {
    switch (align) {
        case Align::Right:
            return Qt::AlignRight;
        case Align::Centre:
            return Qt::AlignHCenter;
        case Align::Left:
            break;
    }
    return Qt::AlignLeft;
}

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

// ---------------------------------------------------------------------------------------------
// DrawnElement

DrawnElement::DrawnElement(FormCanvas& canvas, const ElementDef& def, QColor fore, QColor back,
                           QColor fill, QColor outline, const QFont& font)
    : canvas_(canvas),
      def_(def),
      visible_(def.visible),
      caption_(TranslatedCaption(def.caption)),
      font_(font),
      fore_(fore),
      back_(back),
      fill_(fill),
      outline_(outline),
      left_(def.left),
      top_(def.top) {}

const QPixmap& DrawnElement::Picture() const {
    // Rendered when first needed, so a window opens without drawing pictures it keeps hidden.
    if (!pictureRendered_ && def_.picture != nullptr) {
        pictureRendered_ = true;
        picture_ = RenderArtwork(QString::fromUtf8(def_.picture));
    }
    return picture_;
}

void DrawnElement::SetVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        canvas_.update();
        ElementShownOrHidden(canvas_, *this);
    }
}

void DrawnElement::SetCaption(const QString& caption) {
    caption_ = caption;
    canvas_.update();
    ElementCaptionChanged(canvas_, *this);
}

void DrawnElement::SetFont(const QFont& font) {
    font_ = font;
    canvas_.update();
}

void DrawnElement::SetForeColour(QColor colour) {
    fore_ = colour;
    canvas_.update();
}

void DrawnElement::Move(int left, int top) {
    left_ = left;
    top_ = top;
    canvas_.update();
}

QRect DrawnElement::PixelRect() const {
    if (def_.kind == ElementKind::Picture && !Picture().isNull()) {
        return {TwipsToPixels(QPoint(left_, top_)), Picture().deviceIndependentSize().toSize()};
    }
    return TwipsRectToPixels(left_, top_, def_.width, def_.height);
}

void DrawnElement::Paint(QPainter& painter) const {
    if (!visible_) {
        return;
    }
    switch (def_.kind) {
        case ElementKind::Label:
            PaintLabel(painter);
            break;
        case ElementKind::Picture:
            PaintPicture(painter);
            break;
        case ElementKind::Rectangle:
        case ElementKind::RoundedRectangle:
        case ElementKind::Circle:
            PaintShape(painter);
            break;
        case ElementKind::Line:
            PaintLine(painter);
            break;
        case ElementKind::PushButton:
        case ElementKind::TextField:
        case ElementKind::TextBox:
            break;  // windowed controls paint themselves
    }
}

void DrawnElement::PaintLabel(QPainter& painter) const {
    const QRect rect = PixelRect();
    if (back_.isValid()) {
        painter.fillRect(rect, back_);
    }
    QRect textRect = rect;
    if (def_.border == Border::FixedSingle) {
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        textRect = rect.adjusted(1, 1, -1, -1);
    }
    painter.setFont(font_);
    painter.setPen(fore_);
    painter.drawText(textRect, static_cast<int>(ToQt(def_.align) | Qt::AlignTop | Qt::TextWordWrap),
                     NormaliseLineBreaks(caption_));
}

void DrawnElement::PaintPicture(QPainter& painter) const {
    if (!Picture().isNull()) {
        painter.drawPixmap(PixelRect().topLeft(), Picture());
    }
}

void DrawnElement::PaintShape(QPainter& painter) const {
    const QRect rect = PixelRect();
    const qreal pen = std::max(1, def_.outlineWidth);
    QRectF outlineRect = QRectF(rect).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (def_.outline == OutlineDraw::Centred) {
        // A centred outline straddles the edge; only its inner half shows inside the box.
        outlineRect = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    }
    painter.save();
    painter.setPen(outline_.isValid() ? QPen(outline_, pen) : QPen(Qt::NoPen));
    painter.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    if (def_.kind == ElementKind::Rectangle) {
        painter.drawRect(outlineRect);
    } else if (def_.kind == ElementKind::RoundedRectangle) {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal radius = std::min(rect.width(), rect.height()) * 0.1;
        painter.drawRoundedRect(outlineRect, radius, radius);
    } else {
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = std::min(outlineRect.width(), outlineRect.height());
        QRectF circle(0, 0, side, side);
        circle.moveCenter(outlineRect.center());
        painter.drawEllipse(circle);
    }
    painter.restore();
}

void DrawnElement::PaintLine(QPainter& painter) const {
    painter.setPen(QPen(fore_, std::max(1, def_.outlineWidth)));
    painter.drawLine(TwipsToPixels(QPoint(left_, top_)), TwipsToPixels(QPoint(def_.x2, def_.y2)));
}

// ---------------------------------------------------------------------------------------------
// FormCanvas

FormCanvas::FormCanvas(const FormDef& def, QWidget* parent) : QWidget(parent), def_(def) {
    background_ = ResolveColour(def.background, palette(), palette().color(QPalette::Window));
    setAttribute(Qt::WA_OpaquePaintEvent);
    const qreal ratio = qApp->devicePixelRatio();
    surface_ = QImage(DesignSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    surface_.setDevicePixelRatio(ratio);
    surface_.fill(Qt::transparent);
    for (const ElementDef& element : def_.elements) {
        BuildElement(element);
    }
    ApplyStackingOrder();
    ApplyTabOrder();
    InstallCanvasAccessibility();
}

FormCanvas::~FormCanvas() {
    ReleaseCanvasAccessibility(*this);
}

QSize FormCanvas::DesignSize() const {
    return TwipsToPixels(QSize(def_.clientWidth, def_.clientHeight));
}

QFont FormCanvas::WindowFont() const {
    return MakeFont(def_.windowFont, def_.elementFont);
}

void FormCanvas::BuildElement(const ElementDef& def) {
    if (IsWindowed(def.kind)) {
        BuildControl(def);
        return;
    }
    const QPalette& pal = def.paper ? ClassicPalette() : palette();
    const QColor fore = ResolveColour(def.foreColour, pal, pal.color(QPalette::Text));
    drawn_.push_back(std::make_unique<DrawnElement>(
        *this, def, fore, ResolveColour(def.backColour, pal), ResolveColour(def.fillColour, pal),
        ResolveColour(def.outlineColour, pal), MakeFont(def.font, def_.elementFont)));
}

void FormCanvas::BuildControl(const ElementDef& def) {
    QWidget* widget = nullptr;
    const QPalette& pal = def.paper ? ClassicPalette() : palette();
    const QColor fore = ResolveColour(def.foreColour, pal);
    const QColor back = ResolveColour(def.backColour, pal);
    const QString caption = TranslatedCaption(def.caption);
    if (def.kind == ElementKind::PushButton) {
        auto* button = new QPushButton(caption, this);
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
        auto* field = new QLineEdit(caption, this);
        if (def.paper) {
            field->setPalette(ClassicPalette());
        }
        field->setFrame(def.border != Border::None);
        field->setTextMargins(0, 0, 0, 0);
        SetColours(*field, QPalette::Base, back, QPalette::Text, fore);
        widget = field;
    } else {
        auto* box = new QPlainTextEdit(NormaliseLineBreaks(caption), this);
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
    widget->setFont(MakeFont(def.font, def_.elementFont));
    widget->setGeometry(TwipsRectToPixels(def.left, def.top, def.width, def.height));
    widget->setFocusPolicy(def.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    widget->setVisible(def.visible);
    controls_.push_back({&def, widget});
}

void FormCanvas::ApplyStackingOrder() {
    // Listed entries, front first, become the front of the paint order; unlisted ones stay behind
    // in table order.
    std::vector<DrawnElement*> listed;
    for (const StackEntry& entry : def_.frontToBack) {
        for (const auto& element : drawn_) {
            if (element->Name() == entry.name &&
                (entry.index < 0 || element->Index() == entry.index)) {
                listed.push_back(element.get());
            }
        }
    }
    backToFront_.clear();
    for (const auto& element : drawn_) {
        if (std::find(listed.begin(), listed.end(), element.get()) == listed.end()) {
            backToFront_.push_back(element.get());
        }
    }
    backToFront_.insert(backToFront_.end(), listed.rbegin(), listed.rend());
}

void FormCanvas::ApplyTabOrder() {
    std::vector<NamedControl> ordered;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(ordered),
                 [](const NamedControl& c) { return c.def->tabStop && c.def->tabIndex >= 0; });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const NamedControl& a, const NamedControl& b) {
                         return a.def->tabIndex < b.def->tabIndex;
                     });
    for (size_t i = 1; i < ordered.size(); ++i) {
        QWidget::setTabOrder(ordered[i - 1].widget, ordered[i].widget);
    }
}

QWidget* FormCanvas::Control(std::string_view name, int index) const {
    for (const NamedControl& control : controls_) {
        if (control.def->name == name && control.def->index == index) {
            return control.widget;
        }
    }
    return nullptr;
}

DrawnElement* FormCanvas::Drawn(std::string_view name, int index) const {
    for (const auto& element : drawn_) {
        if (element->Name() == name && element->Index() == index) {
            return element.get();
        }
    }
    return nullptr;
}

const ElementDef& FormCanvas::DefinitionOf(const QWidget& control) const {
    for (const NamedControl& named : controls_) {
        if (named.widget == &control) {
            return *named.def;
        }
    }
    qFatal("window %s has no control %s", def_.name, qPrintable(control.objectName()));
}

void FormCanvas::BringToFront(DrawnElement& element) {
    auto it = std::find(backToFront_.begin(), backToFront_.end(), &element);
    if (it != backToFront_.end()) {
        backToFront_.erase(it);
        backToFront_.push_back(&element);
        update();
    }
}

void FormCanvas::SendToBack(DrawnElement& element) {
    auto it = std::find(backToFront_.begin(), backToFront_.end(), &element);
    if (it != backToFront_.end()) {
        backToFront_.erase(it);
        backToFront_.insert(backToFront_.begin(), &element);
        update();
    }
}

std::vector<const DrawnElement*> FormCanvas::FrontToBack() const {
    return {backToFront_.rbegin(), backToFront_.rend()};
}

const DrawnElement* FormCanvas::TopmostAt(QPoint twips) const {
    const QPoint pixel = TwipsToPixels(twips);
    for (auto it = backToFront_.rbegin(); it != backToFront_.rend(); ++it) {
        if ((*it)->IsVisible() && (*it)->PixelRect().contains(pixel)) {
            return *it;
        }
    }
    return nullptr;
}

void FormCanvas::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.drawImage(QPoint(0, 0), surface_);
    for (const DrawnElement* element : backToFront_) {
        element->Paint(painter);
    }
}

void FormCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    if (const DrawnElement* hit = TopmostAt(pixel * kTwipsPerPixel)) {
        emit DrawnElementClicked(hit);
    }
    QWidget::mousePressEvent(event);
}

QPainter* FormCanvas::BeginSurface(QPainter& painter) {
    painter.begin(&surface_);
    painter.setPen(Qt::NoPen);
    return &painter;
}

void FormCanvas::Line(int x1, int y1, int x2, int y2, QColor colour) {
    QPainter painter;
    BeginSurface(painter)->setPen(QPen(colour, drawWidth_, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(TwipsToPixels(QPoint(x1, y1)), TwipsToPixels(QPoint(x2, y2)));
    update();
}

void FormCanvas::Box(int x1, int y1, int x2, int y2, QColor colour) {
    QPainter painter;
    BeginSurface(painter)->setPen(
        QPen(colour, drawWidth_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const QPoint a = TwipsToPixels(QPoint(x1, y1));
    const QPoint b = TwipsToPixels(QPoint(x2, y2));
    painter.drawRect(QRect(a, b).normalized().adjusted(0, 0, -1, -1));
    update();
}

void FormCanvas::FilledBox(int x1, int y1, int x2, int y2, QColor colour) {
    QPainter painter;
    BeginSurface(painter);
    const QPoint a = TwipsToPixels(QPoint(x1, y1));
    const QPoint b = TwipsToPixels(QPoint(x2, y2));
    painter.fillRect(QRect(a, b).normalized(), colour);
    update();
}

}  // namespace tabrino
