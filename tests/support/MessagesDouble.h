#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "platform/Messages.h"

namespace tabrino::test {

// Messages written down instead of shown; `onTell`, when set, has a look at the moment each is
// told, before it is written down.
class RecordedMessages : public Messages {
public:
    struct Message {
        QString title;
        QString text;
    };

    void Tell(QWidget* /*owner*/, const QString& title, const QString& text) override {
        if (onTell) {
            onTell();
        }
        told.append({title, text});
    }

    QList<Message> told;
    std::function<void()> onTell;
};

}  // namespace tabrino::test
