/*
 * Turns a window's table into a live client area and paints it. The constructor copies the table,
 * passes each row on to become a Qt widget or a DrawnElement, and then settles stacking and tab
 * order. drawn_ owns the drawn elements, while backToFront_ holds plain pointers to them in paint
 * order: paintEvent() walks that list forwards over the background and the strokes, and
 * TopmostAt() walks it backwards, so a click finds the element seen on top.
 */
#include "platform/form/FormCanvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "platform/form/CanvasAccessibility.h"
#include "platform/form/FormStyle.h"
#include "platform/form/Twips.h"

namespace tabrino {

namespace {

bool IsWindowed(ElementKind kind) {
    return kind == ElementKind::PushButton || kind == ElementKind::TextField ||
           kind == ElementKind::TextBox;
}

}  // namespace

FormCanvas::FormCanvas(const FormDef& def, QWidget* parent) : QWidget(parent), def_(def) {
    background_ = ResolveColour(def.background, palette(), palette().color(QPalette::Window));
    // Qt then clears nothing before paintEvent(), which must therefore fill its whole area first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Walks the copy, not the parameter: controls_ keeps pointers to rows of def_, so
    // def_.elements must not be resized afterwards.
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
    // Only the foreground is given a fallback; DrawnElement leaves out a ground, fill or outline
    // whose colour is invalid.
    const QColor fore = ResolveColour(def.foreColour, pal, pal.color(QPalette::Text));
    drawn_.push_back(std::make_unique<DrawnElement>(
        *this, def, fore, ResolveColour(def.backColour, pal), ResolveColour(def.fillColour, pal),
        ResolveColour(def.outlineColour, pal), MakeFont(def.font, def_.elementFont)));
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
    // The list runs front first and is appended reversed: with A, B, C and D built and A, B
    // listed, the paint order is C, D, B, A.
    backToFront_.insert(backToFront_.end(), listed.rbegin(), listed.rend());
}

QWidget* FormCanvas::Control(std::string_view name, int index) const {
    for (const NamedControl& control : controls_) {
        // The index must match exactly, so -1 finds a lone element here, not a whole array as in a
        // StackEntry.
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

void FormCanvas::ReleasePictures() {
    for (const auto& element : drawn_) {
        element->ReleasePicture();
    }
}

void FormCanvas::BringToFront(DrawnElement& element) {
    auto it = std::find(backToFront_.begin(), backToFront_.end(), &element);
    // An element that is not in the list is left alone, with no repaint.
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
        // First among the drawn elements, yet still above the background and the strokes, which
        // are painted before this list.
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
        // Visibility is tested first because PixelRect() would load a hidden picture. The whole
        // box counts, so a click in the corner outside a circle still hits it.
        if ((*it)->IsVisible() && (*it)->PixelRect().contains(pixel)) {
            return *it;
        }
    }
    return nullptr;
}

void FormCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    PaintSurface(painter);
    // A repaint of part of the window (a control's focus, a caret) lays out no text it cannot
    // reach; its painter is clipped to that part in any case.
    const QRegion& dirty = event->region();
    for (const DrawnElement* element : backToFront_) {
        const QRect bounds = element->PaintBounds();
        // A hidden element returns a null rectangle, which intersects no region.
        if (dirty.intersects(bounds)) {
            element->Paint(painter);
        }
    }
}

void FormCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint pixel = event->position().toPoint();
    // The position is scaled up because TopmostAt() takes twips. The button is not checked, so a
    // press of any of them counts.
    if (const DrawnElement* hit = TopmostAt(pixel * kTwipsPerPixel)) {
        emit DrawnElementClicked(hit);
    }
    QWidget::mousePressEvent(event);
}

}  // namespace tabrino
