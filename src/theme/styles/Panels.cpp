/*
 * Styles panels in layers: each method first calls the plainer one and then overrides some of its
 * paddings, so that call has to stay at the top. The drawers' overlay is dressed separately.
 */
#include "display/Image.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "ui/navigation/Drawers.h"

namespace tavolin {

void BaseTavolinMobileTheme::setBasePanelStyles(ui::ScrollContainer& panel)
{
    setScrollerStyles(panel);
    panel.setPaddingLeft(0);
    panel.setPaddingRight(0);
    panel.setPaddingBottom(0);
    panel.setBackgroundSkin(nineSlice(mBackgroundPlainTexture, BACKGROUND_SCALE9_GRID));
}

void BaseTavolinMobileTheme::setPanelWithPaddingStyles(ui::Panel& panel)
{
    setBasePanelStyles(panel);
    panel.setPaddingTop(0);
    panel.setPaddingLeft(mSmallPaddingSize);
    panel.setPaddingRight(mSmallPaddingSize);
}

void BaseTavolinMobileTheme::setPanelWithShadowStyles(ui::Panel& panel)
{
    setPanelWithPaddingStyles(panel);
    panel.setCustomHeaderStyleName(THEME_STYLE_NAME_HEADER_WITH_SHADOW);
    // Replaces the zero from the padded style; being negative, it lets the content begin
    // underneath the header's shadow.
    panel.setPaddingTop(-HEADER_SHADOW_DEPTH);
}

void BaseTavolinMobileTheme::setDrawersStyles(ui::Drawers& drawers)
{
    drawers.setOverlaySkin(nineSlice(mBackgroundDrawersTexture, BACKGROUND_SCALE9_GRID));
}

} // namespace tavolin
