#pragma once

#include "ui/layouts/Layout.h"

#include <memory>

namespace ui {

/// What groups, scroll containers and screens have in common: items, in order, and a layout that places them.
class Container {
public:
    /// Makes an item, which the container owns, after those already there.
    template <typename T, typename... Arguments>
    T* add(Arguments&&... arguments)
    {
        return add(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }

    template <typename T>
    T* add(std::unique_ptr<T> item)
    {
        T* added = item.get();
        addItem(std::move(item));
        return added;
    }

    /// Without a layout the items stay where they are put.
    virtual void setLayout(std::shared_ptr<Layout> layout) = 0;

protected:
    ~Container() = default;

    virtual void addItem(std::unique_ptr<DisplayObject> item) = 0;
};

} // namespace ui
