#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "platform/form/FormCanvas.h"
#include "platform/form/MenuRuntime.h"

namespace tabrino {

// The elements of a control array, looked up together: element i is the one with index i.
template <class T, std::size_t N>
class ElementArray {
public:
    explicit ElementArray(const std::array<T*, N>& items) : items_(items) {}

    T& operator[](std::size_t index) const { return *items_.at(index); }

private:
    std::array<T*, N> items_;
};

// How a window's code reaches the elements its table built: each window looks its elements up
// here once, right after it is built, into a struct of references, and works with those. A name
// (and index) the table lacks, or an element of another kind than asked for, is a fault of the
// program; it stops the program with a message that names the window and the element, before any
// command can run against a missing element.
class ElementLookup {
public:
    explicit ElementLookup(const FormCanvas& canvas, const MenuActions* menus = nullptr)
        : canvas_(canvas), menus_(menus) {}

    // T is DrawnElement, QAction (a menu item), QMenu (a menu on the bar) or the widget class of
    // a windowed control.
    template <class T>
    T& Get(std::string_view name, int index = -1) const {
        T* found = nullptr;
        if constexpr (std::is_same_v<T, DrawnElement>) {
            found = canvas_.Drawn(name, index);
        } else if constexpr (std::is_same_v<T, QAction>) {
            found = menus_ != nullptr ? menus_->Action(name, index) : nullptr;
            if (found != nullptr && found->menu() != nullptr) {
                found = nullptr;  // a menu on the bar, not an item
            }
        } else if constexpr (std::is_same_v<T, QMenu>) {
            found = menus_ != nullptr && index < 0 ? menus_->Menu(name) : nullptr;
        } else {
            found = canvas_.ControlAs<T>(name, index);
        }
        if (found == nullptr) {
            Missing(name, index);
        }
        return *found;
    }

    // Elements 0 to N - 1 of a control array.
    template <class T, std::size_t N>
    ElementArray<T, N> GetArray(std::string_view name) const {
        std::array<T*, N> items{};
        for (std::size_t i = 0; i < N; ++i) {
            items.at(i) = &Get<T>(name, static_cast<int>(i));
        }
        return ElementArray<T, N>(items);
    }

private:
    [[noreturn]] void Missing(std::string_view name, int index) const;

    const FormCanvas& canvas_;
    const MenuActions* menus_;
};

}  // namespace tabrino
