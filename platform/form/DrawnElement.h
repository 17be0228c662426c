#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string_view>

#include "platform/form/FormDefinition.h"

class QPainter;

namespace tabrino {

class FormCanvas;

// A drawn element as it stands at run time: a label, picture, shape or line painted by its
// window's canvas. Every change repaints the canvas.
class DrawnElement {
public:
    DrawnElement(FormCanvas& canvas, const ElementDef& def, QColor fore, QColor back, QColor fill,
                 QColor outline, const QFont& font);

    const ElementDef& Definition() const { return def_; }
    std::string_view Name() const { return def_.name; }
    int Index() const { return def_.index; }

    bool IsVisible() const { return visible_; }
    void SetVisible(bool visible);
    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    void SetForeColour(QColor colour);
    // The colour the element's ground is painted with, as resolved against its palette.
    QColor BackColour() const { return back_; }
    void SetBackColour(QColor colour);

    // Position in twips.
    int Left() const { return left_; }
    int Top() const { return top_; }
    void Move(int left, int top);
    QRect PixelRect() const;

    void Paint(class QPainter& painter) const;
    // The pixels a paint of the element may touch, for a repaint of part of the window to leave
    // out the elements it cannot reach; a null rectangle for an element that paints nothing.
    QRect PaintBounds() const;
    // The picture of a picture element at its natural size; null for other kinds.
    const QPixmap& Picture() const;
    // Gives back the picture's memory; it is loaded again if it is needed again.
    void ReleasePicture();

private:
    void PaintLabel(QPainter& painter) const;
    void PaintPicture(QPainter& painter) const;
    void PaintShape(QPainter& painter) const;
    void PaintLine(QPainter& painter) const;

    FormCanvas& canvas_;
    ElementDef def_;
    bool visible_;
    QString caption_;
    QFont font_;
    QColor fore_, back_, fill_, outline_;
    int left_, top_;
    mutable QPixmap picture_;
    mutable bool pictureRendered_ = false;
};

}  // namespace tabrino
