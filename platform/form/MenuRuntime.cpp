/*
 * Builds a menu bar from a flat table in one pass and records what it made, in table order. The
 * lookups and the shortcut routing read that record, so Build has to run before them. The bar and
 * its menus own the Qt objects; the record only points at them, and its pointers hold good only
 * while those objects live.
 */
#include "platform/form/MenuRuntime.h"

#include "platform/form/FormStyle.h"

#include <QKeyEvent>

namespace tabrino {

void MenuActions::Build(QMenuBar& bar, const std::vector<MenuDef>& menus) {
    QMenu* current = nullptr;
    for (const MenuDef& def : menus) {
        const QString caption = TranslatedCaption(def.caption);
        if (def.level == 0) {
            current = bar.addMenu(caption);
            current->setObjectName(QString::fromUtf8(def.name));
            entries_.push_back({def.name, def.index, current->menuAction(), current});
            continue;
        }
        // Rows ahead of the first level 0 row have no menu to go into and are dropped. Later rows
        // join the latest menu however deep their level: levels 0, 1, 2 give one menu with two
        // items.
        if (current == nullptr) {
            continue;
        }
        QAction* action =
            caption == QLatin1String("-") ? current->addSeparator() : current->addAction(caption);
        action->setObjectName(QString::fromUtf8(def.name));
        if (def.shortcut != nullptr) {
            action->setShortcut(
                QKeySequence(QString::fromUtf8(def.shortcut), QKeySequence::PortableText));
            action->setShortcutContext(Qt::WindowShortcut);
        }
        entries_.push_back({def.name, def.index, action, nullptr});
    }
}

// The first match in table order wins. Menus and separators can be found here too; null means no
// entry has both this name and this index.
QAction* MenuActions::Action(std::string_view name, int index) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name && entry.index == index) {
            return entry.action;
        }
    }
    return nullptr;
}

QMenu* MenuActions::Menu(std::string_view name) const {
    for (const Entry& entry : entries_) {
        if (entry.name == name && entry.menu != nullptr) {
            return entry.menu;
        }
    }
    return nullptr;
}

std::vector<QAction*> MenuActions::Items() const {
    std::vector<QAction*> items;
    for (const Entry& entry : entries_) {
        if (entry.menu == nullptr && !entry.action->isSeparator()) {
            items.push_back(entry.action);
        }
    }
    return items;
}

namespace {

class MenuShortcutRouter : public QObject {
public:
    MenuShortcutRouter(QObject* parent, std::vector<QKeySequence> keys)
        : QObject(parent), keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            // One key press makes a single chord, so a claimed sequence of several chords finds no
            // exact match here.
            const QKeySequence pressed(key->keyCombination());
            for (const QKeySequence& claimed : keys_) {
                if (claimed.matches(pressed) == QKeySequence::ExactMatch) {
                    // Left unaccepted, the override lets the shortcut system hand the key on.
                    event->ignore();
                    return true;
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::vector<QKeySequence> keys_;
};

}  // namespace

// The keys are copied now, so shortcuts set on the actions afterwards are not routed. The filter
// is the field's child and is deleted with it.
void RouteMenuShortcuts(QWidget& field, const MenuActions& menus) {
    std::vector<QKeySequence> keys;
    for (QAction* action : menus.Items()) {
        for (const QKeySequence& key : action->shortcuts()) {
            if (!key.isEmpty()) {
                keys.push_back(key);
            }
        }
    }
    field.installEventFilter(new MenuShortcutRouter(&field, std::move(keys)));
}

}  // namespace tabrino
