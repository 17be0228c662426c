#pragma once

#include <QObject>
#include <QString>
#include <cstring>
#include <vector>

#include "platform/form/FormCanvas.h"
#include "platform/form/MenuRuntime.h"

namespace tabrino::test {

// One handle of a window's element struct and the table row it stands for.
struct HandleOf {
    const void* handle;  // the DrawnElement, widget, QAction or QMenu the struct holds
    const char* name;
    int index = -1;
};

// Checks a window's handles against what its table built: each handle is the element of its
// name and index, and every element and menu item of the table has a handle. Returns the first
// fault in words, or an empty string.
inline QString HandleFault(const FormCanvas& canvas, const MenuActions* menus,
                           const std::vector<HandleOf>& handles) {
    auto built = [&](const HandleOf& h) -> const void* {
        if (const DrawnElement* drawn = canvas.Drawn(h.name, h.index)) {
            return drawn;
        }
        if (QWidget* control = canvas.Control(h.name, h.index)) {
            return control;
        }
        if (menus == nullptr) {
            return nullptr;
        }
        if (h.index < 0) {
            if (QMenu* menu = menus->Menu(h.name)) {
                return menu;
            }
        }
        return menus->Action(h.name, h.index);
    };
    auto named = [](const char* name, int index) {
        return QString::fromUtf8(name) + (index >= 0 ? QStringLiteral("(%1)").arg(index) : "");
    };
    for (const HandleOf& h : handles) {
        if (built(h) != h.handle) {
            return QStringLiteral("the handle for %1 is another element")
                .arg(named(h.name, h.index));
        }
    }
    auto handled = [&](const char* name, int index) {
        for (const HandleOf& h : handles) {
            if (std::strcmp(h.name, name) == 0 && h.index == index) {
                return true;
            }
        }
        return false;
    };
    for (const ElementDef& def : canvas.Definition().elements) {
        if (!handled(def.name, def.index)) {
            return QStringLiteral("no handle for %1").arg(named(def.name, def.index));
        }
    }
    for (const MenuDef& def : canvas.Definition().menus) {
        if (std::strcmp(def.caption, "-") != 0 && !handled(def.name, def.index)) {
            return QStringLiteral("no handle for %1").arg(named(def.name, def.index));
        }
    }
    return {};
}

}  // namespace tabrino::test
