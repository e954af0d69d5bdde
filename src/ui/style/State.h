#pragma once

namespace ui {

/// What a control is doing, which chooses its skin and its text format.
enum class State { Up, Down, Disabled, UpAndSelected, DownAndSelected, DisabledAndSelected, Focused };

constexpr bool isDown(State state)
{
    return state == State::Down || state == State::DownAndSelected;
}

constexpr bool isDisabled(State state)
{
    return state == State::Disabled || state == State::DisabledAndSelected;
}

constexpr bool isSelected(State state)
{
    return state == State::UpAndSelected || state == State::DownAndSelected
        || state == State::DisabledAndSelected;
}

} // namespace ui
