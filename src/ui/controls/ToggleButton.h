#pragma once

#include "ui/controls/Button.h"

namespace ui {

/// A button that is selected or not, which a tap reverses.
class ToggleButton : public Button {
    Q_OBJECT
public:
    using Button::Button;

    bool isSelected() const { return _selected; }
    virtual void setSelected(bool selected);

signals:
    void changed();

protected:
    /// What a tap does to the selection.
    virtual void toggle();

    void trigger() override;
    State deriveState() const override;

private:
    bool _selected = false;
};

} // namespace ui
