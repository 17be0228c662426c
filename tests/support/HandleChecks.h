#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QString>
#include <cstring>
#include <vector>

#include "platform/form/FormCanvas.h"

namespace tabrino::test {

// One handle of a window's element struct and the table row it stands for.
struct HandleOf {
    const void* handle;  // the DrawnElement, widget, QAction or QMenu the struct holds
    const char* name;
    int index = -1;
};

// One entry of a menu bar as the user meets it, set beside the table row it was built from.
struct MenuBarEntry {
    const char* name;
    int index;
    QAction* action;
    QMenu* menu;  // for a menu title; null for an item
};

// The menu bar's menus and their items, read through Qt's object tree in the order they are
// shown, paired one by one with the rows of the window's menu table. `fault` says where the bar
// and the table part; then the entries run only as far as they agree.
struct MenuBarReading {
    std::vector<MenuBarEntry> entries;
    QString fault;
};
inline MenuBarReading ReadMenuBar(const QMenuBar& bar, const std::vector<MenuDef>& table) {
    MenuBarReading reading;
    const QList<QAction*> titles = bar.actions();
    qsizetype title = 0;
    QList<QAction*> items;
    qsizetype item = 0;
    for (const MenuDef& def : table) {
        if (def.level == 0) {
            if (title >= titles.size() || titles.at(title)->menu() == nullptr) {
                reading.fault = QStringLiteral("the menu bar has no menu for %1").arg(def.name);
                return reading;
            }
            QMenu* menu = titles.at(title++)->menu();
            if (item < items.size()) {
                reading.fault = QStringLiteral("a menu holds items past its table rows");
                return reading;
            }
            items = menu->actions();
            item = 0;
            reading.entries.push_back({def.name, def.index, menu->menuAction(), menu});
            continue;
        }
        if (item >= items.size()) {
            reading.fault = QStringLiteral("the menu bar has no item for %1").arg(def.name);
            return reading;
        }
        reading.entries.push_back({def.name, def.index, items.at(item++), nullptr});
    }
    if (item < items.size() || title < titles.size()) {
        reading.fault = QStringLiteral("the menu bar holds entries past its table rows");
    }
    return reading;
}

// The items of the menu bar a user can choose: every item of every menu, no separators.
inline std::vector<QAction*> MenuBarItems(const QMenuBar& bar) {
    std::vector<QAction*> chosen;
    for (const QAction* title : bar.actions()) {
        if (title->menu() == nullptr) {
            continue;
        }
        for (QAction* action : title->menu()->actions()) {
            if (!action->isSeparator() && action->menu() == nullptr) {
                chosen.push_back(action);
            }
        }
    }
    return chosen;
}

// Checks a window's handles against what its table built: each handle is the element of its
// name and index (a menu or menu item: the one the menu bar shows in that row's place), and every
// element and menu item of the table has a handle. Returns the first fault in words, or an empty
// string.
inline QString HandleFault(const FormCanvas& canvas, const QMenuBar* bar,
                           const std::vector<HandleOf>& handles) {
    MenuBarReading menus;
    if (bar != nullptr) {
        menus = ReadMenuBar(*bar, canvas.Definition().menus);
        if (!menus.fault.isEmpty()) {
            return menus.fault;
        }
    }
    auto built = [&](const HandleOf& h) -> const void* {
        if (const DrawnElement* drawn = canvas.Drawn(h.name, h.index)) {
            return drawn;
        }
        if (QWidget* control = canvas.Control(h.name, h.index)) {
            return control;
        }
        for (const MenuBarEntry& entry : menus.entries) {
            if (std::strcmp(entry.name, h.name) == 0 && entry.index == h.index) {
                return entry.menu != nullptr ? static_cast<const void*>(entry.menu)
                                             : static_cast<const void*>(entry.action);
            }
        }
        return nullptr;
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
