#pragma once

namespace ui {

class Control;

/// A skin or icon that follows the state of the control that it is given to.
class StateObserver {
public:
    virtual void setStateContext(Control* control) = 0;

    /// Shows the present state at once, where it is still on its way there.
    virtual void skipTransition() { }

protected:
    ~StateObserver() = default;
};

} // namespace ui
