#pragma once

#include "controls/TvlPickerList.h"

namespace tavolin {

/// A picker with a search field above its list, which narrows the list to the names that contain the text.
/// Field and filter go with the pop-up, so each opening shows every item.
class PickerListWithFilter : public TvlPickerList {
    Q_OBJECT
protected:
    std::unique_ptr<ui::DisplayObject> createPopUp(std::unique_ptr<ui::ListOf<Choice>> list) override;
};

} // namespace tavolin
