#pragma once

#include <QList>
#include <QString>

#include "platform/Messages.h"

namespace tabrino::test {

// Messages written down instead of shown.
class RecordedMessages : public Messages {
public:
    struct Message {
        QString title;
        QString text;
    };

    void Tell(QWidget* /*owner*/, const QString& title, const QString& text) override {
        told.append({title, text});
    }

    QList<Message> told;
};

}  // namespace tabrino::test
