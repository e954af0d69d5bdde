#pragma once

#include "ui/controls/PickerList.h"

namespace tavolin {

/// The application's picker: a translucent button, and a list of plain names on the list's own background.
class TvlPickerList : public ui::PickerList {
    Q_OBJECT
public:
    TvlPickerList();

    /// The skin of a picker's button, for buttons that are to look like one.
    static std::unique_ptr<ui::DisplayObject> makeButtonSkin();

private:
    static std::unique_ptr<ui::Button> returnDropDownButtonStyle();
    static std::unique_ptr<ui::ItemRenderer> hideItemRendererSkin();
};

} // namespace tavolin
