/*
 * Keeps the run-time state of one element that has no widget of its own, and paints it. The
 * setters store a changed value and ask the canvas for an update; the drawing comes later, when
 * the canvas paints: it asks PaintBounds() whether the element is touched and then calls Paint(),
 * which branches on the kind. Positions stay in twips and are converted at each use. A picture is
 * rendered at the first call of Picture(), which PixelRect() also makes, so asking for a picture's
 * size can load it.
 */
#include "platform/form/DrawnElement.h"

#include <QPainter>
#include <algorithm>

#include "platform/form/Artwork.h"
#include "platform/form/CanvasAccessibility.h"
#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"
#include "platform/form/Twips.h"

namespace tabrino {

namespace {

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

}  // namespace

// The table row is copied, and values that can change later get members of their own that start
// from it; kind, width and height are still read from def_. An invalid ground, fill or outline
// colour means that part is not painted.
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
        // Set whatever the outcome, so artwork that renders to a null pixmap is not tried again at
        // every paint.
        pictureRendered_ = true;
        picture_ = RenderArtwork(QString::fromUtf8(def_.picture));
    }
    return picture_;
}

void DrawnElement::ReleasePicture() {
    picture_ = QPixmap();
    // Without this reset Picture() would go on returning the null pixmap just stored.
    pictureRendered_ = false;
}

void DrawnElement::SetVisible(bool visible) {
    if (visible_ != visible) {
        visible_ = visible;
        canvas_.update();
        ElementShownOrHidden(canvas_, *this);
    }
}

// Setting what an element already shows repaints nothing: the window sets its Current Font box
// again each time a line takes the focus, and its first focus may come after its first paint.
void DrawnElement::SetCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    canvas_.update();
    ElementCaptionChanged(canvas_, *this);
}

void DrawnElement::SetFont(const QFont& font) {
    if (font == font_) {
        return;
    }
    font_ = font;
    canvas_.update();
}

void DrawnElement::SetForeColour(QColor colour) {
    if (colour == fore_) {
        return;
    }
    fore_ = colour;
    canvas_.update();
}

void DrawnElement::SetBackColour(QColor colour) {
    if (colour == back_) {
        return;
    }
    back_ = colour;
    canvas_.update();
}

void DrawnElement::Move(int left, int top) {
    if (left == left_ && top == top_) {
        return;
    }
    left_ = left;
    top_ = top;
    canvas_.update();
}

QRect DrawnElement::PixelRect() const {
    // A picture takes its size from its pixmap, not the table: 200 by 100 device pixels at a ratio
    // of 2 give a 100 by 50 box. A null picture falls back to the table's width and height.
    if (def_.kind == ElementKind::Picture && !Picture().isNull()) {
        return {TwipsToPixels(QPoint(left_, top_)), Picture().deviceIndependentSize().toSize()};
    }
    return TwipsRectToPixels(left_, top_, def_.width, def_.height);
}

QRect DrawnElement::PaintBounds() const {
    if (!visible_) {
        return {};  // and a hidden picture is not loaded for it
    }
    switch (def_.kind) {
        case ElementKind::Label:  // its text is clipped to its box
        case ElementKind::Picture:
            return PixelRect();
        case ElementKind::Rectangle:
        case ElementKind::RoundedRectangle:
        case ElementKind::Circle:
            // Antialiased edges may reach a pixel past the box.
            return PixelRect().adjusted(-1, -1, 1, 1);
        case ElementKind::Line: {
            // A width of 3 gives a reach of 4 pixels on each side, and a width of 0 counts as 1.
            // The rectangle is normalised before it grows, since one running left or up would
            // shrink instead.
            const int reach = std::max(1, def_.outlineWidth) + 1;
            return QRect(TwipsToPixels(QPoint(left_, top_)),
                         TwipsToPixels(QPoint(def_.x2, def_.y2)))
                .normalized()
                .adjusted(-reach, -reach, reach, reach);
        }
        case ElementKind::PushButton:
        case ElementKind::TextField:
        case ElementKind::TextBox:
            break;
    }
    return {};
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
        // A one-pixel pen draws the right and bottom edges just past the rectangle, so it is made
        // one smaller: a box 100 wide gets its edges in columns 0 and 99.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        textRect = rect.adjusted(1, 1, -1, -1);
    }
    painter.setFont(font_);
    painter.setPen(fore_);
    // PaintBounds() relies on the text staying inside the box, so Qt::TextDontClip must not join
    // these flags.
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
    // Inset by half the pen so the whole stroke lies inside: with a pen of 4 and a box 100 wide,
    // the path runs from 2 to 98 and the stroke covers 0 to 100.
    QRectF outlineRect = QRectF(rect).adjusted(pen / 2, pen / 2, -pen / 2, -pen / 2);
    if (def_.outline == OutlineDraw::Centred) {
        // A centred outline straddles the edge; only its inner half shows inside the box.
        outlineRect = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    }
    // Keeps the antialiasing hint set below from reaching the elements painted next with the same
    // painter.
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
        // An area of 100 by 60 gives a circle 60 across, with 20 free on its left and right.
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

}  // namespace tabrino
