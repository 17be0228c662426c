/*
 * Wraps the desktop style so that one standard icon is handed out as an engine holding just a
 * style pointer and an icon number; the first paint, pixmap or size query fetches the real icon,
 * and later ones reuse it.
 */
#include "platform/form/WindowsStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>

namespace tabrino {

namespace {

// An icon of the style whose picture is asked of the style when it is first used.
class IconOnFirstUse : public QIconEngine {
public:
    IconOnFirstUse(const QStyle& style, QStyle::StandardPixmap which)
        : style_(&style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return Real().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    // Answered without loading, so a mere null check does not fetch the picture.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new IconOnFirstUse(*this); }

private:
    // Asks the style at most once, even if it returns an empty icon; with the style already
    // destroyed, the icon stays null.
    const QIcon& Real() {
        if (!loaded_ && style_ != nullptr) {
            loaded_ = true;
            real_ = style_->standardIcon(which_);
        }
        return real_;
    }

    // Clears itself when the style is destroyed, since an icon may outlive it.
    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    bool loaded_ = false;
    QIcon real_;
};

class WindowsStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton) {
            // The engine must ask the base style: asking this one would return another deferred
            // icon each time, without end.
            return QIcon(new IconOnFirstUse(*baseStyle(), which));
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

QStyle* MakeWindowsStyle() {
    return new WindowsStyle;
}

}  // namespace tabrino
