#pragma once

#include <any>
#include <map>
#include <typeindex>

namespace ui {

/// What a screen keeps for its next instance: one value of each type, which is usually a struct of its own.
class PropertyBag {
public:
    /// Starts as a default-constructed value.
    template <typename T>
    T& get()
    {
        return std::any_cast<T&>(_values.try_emplace(typeid(T), std::in_place_type<T>).first->second);
    }

private:
    std::map<std::type_index, std::any> _values;
};

} // namespace ui
