#pragma once

#include <QString>

class QWidget;

namespace tabrino {

// Plain-words messages to the user when something the user asked for could not be done: a
// printer that is not set up or does not answer, copies that did not reach the printer, a
// missing desktop accessory. Each runs modally over `owner` and returns once the user has
// read it.
class Messages {
public:
    virtual ~Messages() = default;
    virtual void Tell(QWidget* owner, const QString& title, const QString& text) = 0;
};

}  // namespace tabrino
