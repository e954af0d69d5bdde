#pragma once

#include "ui/controls/ToggleButton.h"

namespace ui {

/// A box with a label beside it, which a tap ticks or clears.
class Check : public ToggleButton {
    Q_OBJECT
public:
    explicit Check(const QString& label = {})
        : ToggleButton(label)
    {
    }
};

} // namespace ui
