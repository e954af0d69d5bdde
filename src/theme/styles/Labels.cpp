/*
 * Gives labels their text format by role, each with a counterpart for the disabled state, and
 * toolbars their background.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "ui/controls/Label.h"
#include "ui/controls/LayoutGroup.h"

namespace tavolin {

void BaseTavolinMobileTheme::setLabelStyles(ui::Label& label)
{
    label.setTextFormat(mLightRegularTF);
    label.setDisabledTextFormat(mLightRegularDisabledTF);
}

void BaseTavolinMobileTheme::setHeadingLabelStyles(ui::Label& label)
{
    label.setTextFormat(mLightBoldLargeTF);
    label.setDisabledTextFormat(mLightBoldLargeDisabledTF);
}

void BaseTavolinMobileTheme::setDetailLabelStyles(ui::Label& label)
{
    label.setTextFormat(mLightRegularSmallTF);
    label.setDisabledTextFormat(mLightRegularSmallDisabledTF);
}

void BaseTavolinMobileTheme::setLayoutGroupToolbarStyles(ui::LayoutGroup& group)
{
    // The size is literal, so a change of the theme's control sizes does not reach the toolbar.
    group.setBackgroundSkin(nineSlice(mBackgroundToolbarTexture, BACKGROUND_SCALE9_GRID, 48, 48));
}

} // namespace tavolin
