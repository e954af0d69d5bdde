/*
 * Adds a selected flag to the button's own state. A tap flips the flag before the button's own
 * trigger runs, so what that sets off already meets the new selection.
 */
#include "ui/controls/ToggleButton.h"

namespace ui {

void ToggleButton::setSelected(bool selected)
{
    if (std::exchange(_selected, selected) == selected)
        return;
    refreshState();
    emit changed();
}

void ToggleButton::toggle()
{
    setSelected(!_selected);
}

void ToggleButton::trigger()
{
    toggle();
    Button::trigger();
}

State ToggleButton::deriveState() const
{
    const State state = Button::deriveState();
    if (!_selected)
        return state;
    return isDisabled(state) ? State::DisabledAndSelected
        : isDown(state)      ? State::DownAndSelected
                             : State::UpAndSelected;
}

} // namespace ui
