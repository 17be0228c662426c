#include "platform/desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tabrino {

void SystemClipboard::Clear() {
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

std::optional<QString> SystemClipboard::Text() const {
    // An emptied clipboard may have no data at all (the offscreen platform gives null).
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text();
}

}  // namespace tabrino
