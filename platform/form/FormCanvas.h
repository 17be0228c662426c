#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/form/DrawingSurface.h"
#include "platform/form/DrawnElement.h"
#include "platform/form/FormDefinition.h"

namespace tabrino {

// The client area of a window built from its table: the background colour, the persistent
// drawing surface on it, the drawn elements in their stacking order, and the windowed controls
// (Qt widgets, always above the drawn elements).
class FormCanvas : public QWidget, public DrawingSurface {
    Q_OBJECT
public:
    explicit FormCanvas(const FormDef& def, QWidget* parent = nullptr);
    ~FormCanvas() override;

    const FormDef& Definition() const { return def_; }

    QWidget* Control(std::string_view name, int index = -1) const;
    template <class T>
    T* ControlAs(std::string_view name, int index = -1) const {
        return qobject_cast<T*>(Control(name, index));
    }
    DrawnElement* Drawn(std::string_view name, int index = -1) const;
    // The table row a windowed control of this window was built from; any other widget is a
    // fault of the program and stops it.
    const ElementDef& DefinitionOf(const QWidget& control) const;

    // The window is going away: its drawn elements give back their pictures' memory now.
    void ReleasePictures();

    void BringToFront(DrawnElement& element);
    void SendToBack(DrawnElement& element);
    std::vector<const DrawnElement*> FrontToBack() const;
    // The element painted on top at a point given in twips, or null.
    const DrawnElement* TopmostAt(QPoint twips) const;

    // The persistent drawing surface.
    int DrawWidth() const override { return drawWidth_; }
    void SetDrawWidth(int pixels) override { drawWidth_ = pixels; }
    void Line(int x1, int y1, int x2, int y2, QColor colour) override;
    void Box(int x1, int y1, int x2, int y2, QColor colour) override;
    void FilledBox(int x1, int y1, int x2, int y2, QColor colour) override;
    // What has been drawn, on a transparent image of the client area's size.
    QImage SurfaceImage() const;

    QFont WindowFont() const;
    QSize DesignSize() const;  // pixels
    QSize sizeHint() const override { return DesignSize(); }

signals:
    // A visible drawn element was clicked.
    void DrawnElementClicked(const tabrino::DrawnElement* element);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(class QMouseEvent* event) override;

private:
    void BuildElement(const ElementDef& def);
    void BuildControl(const ElementDef& def);
    void ApplyStackingOrder();
    void ApplyTabOrder();
    // One drawing on the persistent surface, in pixels.
    struct Stroke {
        enum class Kind { Line, Box, FilledBox } kind;
        QPoint from, to;
        QColor colour;
        int width;
    };
    static void DrawStroke(QPainter& painter, const Stroke& stroke);
    void AddStroke(const Stroke& stroke);
    void PaintSurface(QPainter& painter) const;

    FormDef def_;
    QColor background_;
    std::vector<Stroke> strokes_;  // the surface, in drawing order, after flattened_
    QImage flattened_;             // older strokes, once there were many
    int drawWidth_ = 1;
    std::vector<std::unique_ptr<DrawnElement>> drawn_;  // ownership
    std::vector<DrawnElement*> backToFront_;            // paint order
    struct NamedControl {
        const ElementDef* def;  // a row of def_
        QWidget* widget;
    };
    std::vector<NamedControl> controls_;
};

}  // namespace tabrino
