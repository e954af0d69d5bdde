#pragma once

#include "ui/style/State.h"

#include <map>
#include <optional>

namespace ui {

/// A value that depends on a control's state: that of the exact state, else the disabled one, else the
/// selected one, else the default.
template <typename T>
struct ByState {
    std::optional<T> defaultValue;
    std::optional<T> disabledValue;
    std::optional<T> selectedValue;
    std::map<State, T> exact;

    std::optional<T> choose(State state) const
    {
        if (const auto entry = exact.find(state); entry != exact.end())
            return entry->second;
        if (disabledValue && isDisabled(state))
            return disabledValue;
        if (selectedValue && isSelected(state))
            return selectedValue;
        return defaultValue;
    }
};

} // namespace ui
