#pragma once

#include "ui/controls/ToggleButton.h"

namespace ui {

/// One of the choices of a ToggleGroup. A tap selects it and never clears it.
class Radio : public ToggleButton {
    Q_OBJECT
public:
    explicit Radio(const QString& label = {})
        : ToggleButton(label)
    {
    }

protected:
    void toggle() override { setSelected(true); }
};

} // namespace ui
