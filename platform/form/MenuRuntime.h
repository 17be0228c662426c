#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form/FormDefinition.h"

namespace tabrino {

// The menu bar of a window, built from its menu table; items are found by name and index.
class MenuActions {
public:
    void Build(QMenuBar& bar, const std::vector<MenuDef>& menus);

    QAction* Action(std::string_view name, int index = -1) const;
    QMenu* Menu(std::string_view name) const;
    std::vector<QAction*> Items() const;

private:
    struct Entry {
        std::string name;
        int index;
        QAction* action;
        QMenu* menu;
    };
    std::vector<Entry> entries_;
};

// Keys that a menu item claims as its shortcut go to that item even while a text field has the
// focus, instead of the field's own bindings (its clipboard keys, select-all and the like).
void RouteMenuShortcuts(QWidget& field, const MenuActions& menus);

}  // namespace tabrino
