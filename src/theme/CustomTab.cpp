/*
 * Tints a tab's image icon to match its selection and scales the icon down on commit, before
 * ToggleButton does its own part.
 */
#include "theme/CustomTab.h"

#include "display/Image.h"
#include "theme/BaseTavolinMobileTheme.h"

namespace tavolin {

void CustomTab::setSelected(bool selected)
{
    using Theme = BaseTavolinMobileTheme;
    // With no icon, or one of another type, the cast gives null and no tint is set.
    if (auto* image = qobject_cast<display::Image*>(icon()))
        image->setColor(selected ? Theme::COLOR_UI_EXTRA_LIGHT : Theme::COLOR_TAB_UP);
    ToggleButton::setSelected(selected);
}

void CustomTab::commit()
{
    if (icon())
        icon()->setScale(0.75);
    ToggleButton::commit();
}

} // namespace tavolin
