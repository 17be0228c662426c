#pragma once

#include <QMetaObject>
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

// One animation step, as the window's timer runs it when it fires.
inline void FireAnimationTimer(const QWidget& about) {
    QMetaObject::invokeMethod(&AnimationTimerOf(about), "timeout", Qt::DirectConnection);
}

}  // namespace tabrino::test
