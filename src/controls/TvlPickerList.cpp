/*
 * Configures the base picker by passing it a finished button and a function that makes rows.
 */
#include "controls/TvlPickerList.h"

#include "display/Image.h"
#include "display/Quad.h"
#include "theme/AppTheme.h"

namespace tavolin {

TvlPickerList::TvlPickerList()
    : PickerList(returnDropDownButtonStyle(), hideItemRendererSkin)
{
}

std::unique_ptr<ui::Button> TvlPickerList::returnDropDownButtonStyle()
{
    auto button = std::make_unique<ui::Button>();
    button->setBackgroundSkin(makeButtonSkin());

    // The forms' pickers are narrow, and the arrow has air of its own.
    button->setPaddingRight(10);
    button->setMinGap(0);
    return button;
}

std::unique_ptr<ui::DisplayObject> TvlPickerList::makeButtonSkin()
{
    auto skin = std::make_unique<display::Image>(AppTheme::pickerListButtonTexture, QRectF(3.5, 3.5, 10, 10));
    skin->setExplicitSize(35, 35);
    // Set on the skin alone, so the button's text stays opaque.
    skin->setOpacity(0.35);
    return skin;
}

std::unique_ptr<ui::ItemRenderer> TvlPickerList::hideItemRendererSkin()
{
    auto row = std::make_unique<ui::ItemRenderer>();
    // Zero opacity leaves the list's own background visible behind the names.
    row->setBackgroundSkin(std::make_unique<display::Quad>(40, 40, 0xFFFFFF, 0));
    return row;
}

} // namespace tavolin
