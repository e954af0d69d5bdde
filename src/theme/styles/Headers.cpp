/*
 * Gives headers their skin, paddings, height limit and title format. The styles build on one
 * another: the version without a background sets the common values, the plain and shadow versions
 * add a skin, and the panel screen versions add padding for the status bar. Later calls overwrite
 * values of earlier ones, so the order within a method matters.
 */
#include "display/Image.h"
#include "display/Quad.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "ui/controls/Header.h"

namespace tavolin {

void BaseTavolinMobileTheme::setHeaderWithoutBackgroundStyles(ui::Header& header)
{
    setHeaderWithoutBackgroundStyles(header, HeaderSkin::Invisible);
}

void BaseTavolinMobileTheme::setHeaderWithoutBackgroundStyles(ui::Header& header, HeaderSkin skin,
                                                              HeaderTitle title)
{
    // With HeaderSkin::Untouched the caller sets a skin of its own. The invisible one is a quad at
    // alpha 0, which still has the header's size.
    if (skin == HeaderSkin::Invisible)
        header.setBackgroundSkin(std::make_unique<display::Quad>(mHeaderSize, mHeaderSize, 0xFFFFFF, 0));
    header.setGap(mRegularPaddingSize);
    header.setPaddingLeft(mRegularPaddingSize);
    header.setPaddingRight(mRegularPaddingSize);
    header.setTitleGap(mRegularPaddingSize);
    header.setMaxHeight(mHeaderSize);
    header.setTitleAlign(ui::HorizontalAlign::Center);
    header.setTextFormat(title == HeaderTitle::Dark ? mDarkBoldLargeTF : mLightBoldLargeTF);
}

void BaseTavolinMobileTheme::setHeaderStyles(ui::Header& header)
{
    setHeaderWithoutBackgroundStyles(header, HeaderSkin::Untouched);
    header.setBackgroundSkin(
        nineSlice(mHeaderBackgroundTexture, BACKGROUND_SCALE9_GRID, mControlSize, mHeaderSize));
    header.setPaddingLeft(mSmallPaddingSize);
    header.setPaddingRight(mSmallPaddingSize);
}

void BaseTavolinMobileTheme::setHeaderWithShadowStyles(ui::Header& header)
{
    setHeaderWithoutBackgroundStyles(header, HeaderSkin::Untouched);
    header.setBackgroundSkin(nineSlice(mHeaderShadowBackgroundTexture, HEADER_SHADOW_SCALE9_GRID,
                                       mControlSize, mHeaderShadowSize));
    // The skin is mHeaderShadowSize high, so the limit of mHeaderSize from the common styles has
    // to give way.
    header.setMaxHeight(mHeaderShadowSize);
    // A shadow depth of 4 gives a top padding of -4.
    header.setPaddingTop(-HEADER_SHADOW_DEPTH);
    header.setPaddingLeft(0);
    header.setPaddingRight(0);
}

void BaseTavolinMobileTheme::setBasePanelScreenHeaderStyles(ui::Header& header)
{
    header.setUseExtraPaddingForStatusBar(true);
}

void BaseTavolinMobileTheme::setPanelScreenHeaderStyles(ui::Header& header)
{
    setHeaderStyles(header);
    setBasePanelScreenHeaderStyles(header);
    // Clears the small paddings that setHeaderStyles() has just set; the shadow version already
    // has none.
    header.setPaddingLeft(0);
    header.setPaddingRight(0);
}

void BaseTavolinMobileTheme::setPanelScreenHeaderWithShadowStyles(ui::Header& header)
{
    setHeaderWithShadowStyles(header);
    setBasePanelScreenHeaderStyles(header);
}

} // namespace tavolin
