#include "platform/form/CanvasAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/form/FormCanvas.h"
#include "platform/form/FormStyle.h"

namespace tabrino {

namespace {

// Set on a canvas once its accessible interface exists, so that releasing it never creates one.
constexpr char kHasInterface[] = "tabrinoCanvasAccessible";
// Set on a plain window widget that is to be presented as a dialog.
constexpr char kDialogRole[] = "tabrinoDialogRole";

bool CarriesWords(const DrawnElement& element) {
    const ElementDef& def = element.Definition();
    return def.kind == ElementKind::Label ||
           (def.kind == ElementKind::Picture && def.pictureText != nullptr);
}

// The alert a picture carries while it is announced: the picture stays a graphic with its words,
// and holds an alert with the same words, which a screen reader reads out as it comes up.
class PictureAlertAccessible : public QAccessibleInterface {
public:
    explicit PictureAlertAccessible(QAccessibleInterface& picture) : picture_(picture) {}

    void SetRaised(bool raised) { raised_ = raised; }
    bool Raised() const { return raised_; }

    bool isValid() const override { return picture_.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return picture_.window(); }
    QAccessibleInterface* parent() const override { return &picture_; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override { return picture_.text(kind); }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}
    QRect rect() const override { return picture_.rect(); }
    QAccessible::Role role() const override { return QAccessible::AlertMessage; }
    QAccessible::State state() const override {
        QAccessible::State state = picture_.state();
        state.invisible = state.invisible || !raised_;
        return state;
    }

private:
    QAccessibleInterface& picture_;
    bool raised_ = false;
};

// One drawn element that carries words, as a child of its canvas.
class DrawnElementAccessible : public QAccessibleInterface {
public:
    DrawnElementAccessible(FormCanvas& canvas, const DrawnElement& element)
        : canvas_(&canvas), element_(&element) {}

    const DrawnElement& Element() const { return *element_; }
    void SetAlert(bool alert) {
        alert_ = alert;
        if (pictureAlert_ != nullptr) {
            pictureAlert_->SetRaised(alert);
        }
    }
    // A picture's alert, made by the canvas and kept in Qt's interface cache.
    void SetPictureAlert(PictureAlertAccessible* alert) { pictureAlert_ = alert; }
    PictureAlertAccessible* PictureAlert() const { return pictureAlert_; }

    bool isValid() const override { return !canvas_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return canvas_ != nullptr ? canvas_->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(canvas_.data());
    }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && childCount() == 1 ? pictureAlert_ : nullptr;
    }
    int childCount() const override {
        return pictureAlert_ != nullptr && pictureAlert_->Raised() ? 1 : 0;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child != nullptr && child == pictureAlert_ && childCount() == 1 ? 0 : -1;
    }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || canvas_ == nullptr) {
            return {};
        }
        const ElementDef& def = element_->Definition();
        if (def.kind == ElementKind::Picture) {
            return TranslatedCaption(def.pictureText);
        }
        // Leading breaks only place a caption lower on its label; they are not words.
        return NormaliseLineBreaks(element_->Caption()).trimmed();
    }
    void setText(QAccessible::Text /*kind*/, const QString& /*text*/) override {}

    QRect rect() const override {
        if (canvas_ == nullptr) {
            return {};
        }
        const QRect local = element_->PixelRect();
        return {canvas_->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::Role role() const override {
        if (element_->Definition().kind == ElementKind::Picture) {
            return QAccessible::Graphic;
        }
        return alert_ ? QAccessible::AlertMessage : QAccessible::StaticText;
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = canvas_ == nullptr || !element_->IsVisible() || !canvas_->isVisible();
        return state;
    }

private:
    QPointer<FormCanvas> canvas_;
    const DrawnElement* element_;
    bool alert_ = false;
    PictureAlertAccessible* pictureAlert_ = nullptr;  // pictures only; owned by Qt's cache
};

// The canvas: its windowed controls as Qt presents them, then its drawn elements with words, in
// the order they are painted (the label drawing first, the prompts on top of it last).
class CanvasAccessible : public QAccessibleWidget {
public:
    explicit CanvasAccessible(FormCanvas& canvas)
        : QAccessibleWidget(&canvas, QAccessible::Client) {
        canvas.setProperty(kHasInterface, true);
        std::vector<const DrawnElement*> order = canvas.FrontToBack();
        std::reverse(order.begin(), order.end());
        for (const DrawnElement* element : order) {
            if (CarriesWords(*element)) {
                auto* child = new DrawnElementAccessible(canvas, *element);
                ids_.push_back(QAccessible::registerAccessibleInterface(child));
                elements_.push_back(child);
                if (element->Definition().kind == ElementKind::Picture) {
                    auto* alert = new PictureAlertAccessible(*child);
                    ids_.push_back(QAccessible::registerAccessibleInterface(alert));
                    child->SetPictureAlert(alert);
                }
            }
        }
    }

    ~CanvasAccessible() override {
        // At the application's end Qt's accessibility cache deletes every interface it holds, in
        // no particular order, so the children may be gone already: they are the cache's then.
        if (QCoreApplication::closingDown()) {
            return;
        }
        for (const QAccessible::Id id : ids_) {
            if (QAccessible::accessibleInterface(id) != nullptr) {
                QAccessible::deleteAccessibleInterface(id);
            }
        }
    }

    DrawnElementAccessible* For(const DrawnElement& element) const {
        for (DrawnElementAccessible* child : elements_) {
            if (&child->Element() == &element) {
                return child;
            }
        }
        return nullptr;
    }

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(elements_.size());
    }

    QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) {
            return QAccessibleWidget::child(index);
        }
        const auto drawn = static_cast<size_t>(index - controls);
        return drawn < elements_.size() ? elements_[drawn] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto it = std::find(elements_.begin(), elements_.end(), child);
        if (it != elements_.end()) {
            return QAccessibleWidget::childCount() + static_cast<int>(it - elements_.begin());
        }
        return QAccessibleWidget::indexOfChild(child);
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y)) {
            return control;
        }
        // The element painted on top wins, as it does for the eye.
        for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
            if (!(*it)->state().invisible && (*it)->rect().contains(x, y)) {
                return *it;
            }
        }
        return nullptr;
    }

private:
    std::vector<DrawnElementAccessible*> elements_;  // owned by Qt's interface cache
    std::vector<QAccessible::Id> ids_;               // theirs in that cache
};

QAccessibleInterface* Factory(const QString& /*className*/, QObject* object) {
    if (auto* canvas = qobject_cast<FormCanvas*>(object)) {
        return new CanvasAccessible(*canvas);
    }
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->isWindow() && widget->property(kDialogRole).toBool()) {
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    }
    return nullptr;
}

// The interface of an element, only when assistive technology is listening (asking for it
// builds the canvas's interface).
DrawnElementAccessible* Listening(FormCanvas& canvas, const DrawnElement& element) {
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    auto* iface = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
    return iface != nullptr ? iface->For(element) : nullptr;
}

void Report(QAccessibleInterface* iface, QAccessible::Event kind) {
    QAccessibleEvent event(iface, kind);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallCanvasAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(&Factory);
        return true;
    }();
    (void)installed;
}

void ReleaseCanvasAccessibility(FormCanvas& canvas) {
    if (!canvas.property(kHasInterface).toBool()) {
        return;
    }
    canvas.setProperty(kHasInterface, QVariant());
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&canvas)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void ElementCaptionChanged(FormCanvas& canvas, const DrawnElement& element) {
    if (DrawnElementAccessible* iface = Listening(canvas, element)) {
        Report(iface, QAccessible::NameChanged);
    }
}

void ElementShownOrHidden(FormCanvas& canvas, const DrawnElement& element) {
    auto* iface = dynamic_cast<CanvasAccessible*>(
        canvas.property(kHasInterface).toBool() ? QAccessible::queryAccessibleInterface(&canvas)
                                                : nullptr);
    DrawnElementAccessible* child = iface != nullptr ? iface->For(element) : nullptr;
    if (child == nullptr) {
        return;
    }
    if (!element.IsVisible()) {
        child->SetAlert(false);  // an announcement lasts while its element is up
    }
    if (QAccessible::isActive()) {
        Report(child, element.IsVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    }
}

void AnnounceElement(FormCanvas& canvas, const DrawnElement& element) {
    auto* iface = dynamic_cast<CanvasAccessible*>(QAccessible::queryAccessibleInterface(&canvas));
    DrawnElementAccessible* child = iface != nullptr ? iface->For(element) : nullptr;
    if (child == nullptr) {
        return;
    }
    child->SetAlert(true);
    if (QAccessible::isActive()) {
        if (PictureAlertAccessible* alert = child->PictureAlert()) {
            Report(alert, QAccessible::ObjectShow);
            Report(alert, QAccessible::Alert);
        } else {
            Report(child, QAccessible::Alert);
        }
    }
}

void PresentAsDialog(QWidget& window) {
    window.setProperty(kDialogRole, true);
}

}  // namespace tabrino
