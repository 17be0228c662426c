/*
 * Reads and writes the desktop clipboard through Qt, keeping no copy; both text reads share one
 * helper and differ only in the mode they pass.
 */
#include "platform/desktop/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tabrino {

void SystemClipboard::Clear() {
    // The default mode is Clipboard, so this leaves the selection buffer alone.
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::SetText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

namespace {

std::optional<QString> TextIn(QClipboard::Mode mode) {
    // An emptied clipboard may have no data at all (the offscreen platform gives null).
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(mode);
    if (data == nullptr || !data->hasText()) {
        return std::nullopt;
    }
    return data->text();
}

}  // namespace

std::optional<QString> SystemClipboard::Text() const {
    return TextIn(QClipboard::Clipboard);
}

std::optional<QString> SystemClipboard::SelectionText() const {
    // Platforms without a selection buffer get nullopt before any read.
    if (!QGuiApplication::clipboard()->supportsSelection()) {
        return std::nullopt;
    }
    return TextIn(QClipboard::Selection);
}

}  // namespace tabrino
