#pragma once

#include <QTimer>
#include <QWidget>
#include <QtGlobal>

namespace tabrino::test {

// The About window's animation timer, its child "Timer1", which a test holds or reads.
inline QTimer& AnimationTimerOf(const QWidget& about) {
    auto* timer = about.findChild<QTimer*>(QStringLiteral("Timer1"), Qt::FindDirectChildrenOnly);
    if (timer == nullptr) {
        qFatal("the About window has no Timer1");
    }
    return *timer;
}

}  // namespace tabrino::test
