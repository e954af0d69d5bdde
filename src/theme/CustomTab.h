#pragma once

#include "ui/controls/ToggleButton.h"

namespace tavolin {

/// The tab of every tab bar: its icon is smaller, and an image is tinted whenever the selection is set.
class CustomTab : public ui::ToggleButton {
    Q_OBJECT
public:
    void setSelected(bool selected) override;

protected:
    void commit() override;
};

} // namespace tavolin
