/*
 * Dresses alerts, their headers and button groups, and callouts in the pop-up look of the theme.
 * Alerts and callouts share one background texture, and their text is dark. The alert names a
 * style for its header, and its button group names one for the buttons, so these parts can differ
 * from ordinary headers and buttons. Text callouts take the plain callout styles first and add a
 * text format.
 */
#include "display/Image.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/FadeImageSkin.h"
#include "theme/Skins.h"
#include "ui/controls/ButtonGroup.h"
#include "ui/popups/Alert.h"
#include "ui/popups/TextCallout.h"

namespace tavolin {

void BaseTavolinMobileTheme::setAlertStyles(ui::Alert& alert)
{
    setScrollerStyles(alert);
    alert.setBackgroundSkin(nineSlice(mBackgroundPopUpTexture, BACKGROUND_POPUP_SCALE9_GRID));
    alert.setCustomHeaderStyleName(THEME_STYLE_NAME_ALERT_HEADER);
    alert.setPadding(mRegularPaddingSize);
    alert.setGap(mRegularPaddingSize);
    alert.setMaxWidth(300);
    alert.setMaxHeight(300);

    // A copy, since mDarkRegularTF also serves text callouts and must keep its own leading. A font
    // size of 20 gives a leading of 16.
    ui::TextFormat message = mDarkRegularTF;
    message.leading = 0.8 * mRegularFontSize;
    alert.setMessageFormat(message);
}

void BaseTavolinMobileTheme::setAlertHeaderStyles(ui::Header& header)
{
    // The invisible skin gives the header a size while the alert's own background shows through.
    setHeaderWithoutBackgroundStyles(header, HeaderSkin::Invisible, HeaderTitle::Dark);
    header.setPaddingTop(mRegularPaddingSize);
}

void BaseTavolinMobileTheme::setButtonGroupStyles(ui::ButtonGroup& group)
{
    group.setGap(mRegularPaddingSize);
}

void BaseTavolinMobileTheme::setAlertButtonGroupStyles(ui::ButtonGroup& group)
{
    group.setHorizontalAlign(ui::HorizontalAlign::Right);
    group.setVerticalAlign(ui::VerticalAlign::Justify);
    group.setDistributeButtonSizes(false);
    group.setGap(mSmallPaddingSize / 2.0);
    group.setPadding(mRegularPaddingSize);
    // Must follow setPadding(), which would put the top padding back.
    group.setPaddingTop(0);
    group.setCustomButtonStyleName(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON);
}

void BaseTavolinMobileTheme::setCalloutStyles(ui::Callout& callout)
{
    using display::Image;
    callout.setBackgroundSkin(nineSlice(mBackgroundPopUpTexture, BACKGROUND_POPUP_SCALE9_GRID,
                                        mRegularPaddingSize, mRegularPaddingSize));
    callout.setArrowSkin(ui::Side::Top, std::make_unique<Image>(mCalloutUpArrowTexture), -5);
    callout.setArrowSkin(ui::Side::Right, std::make_unique<Image>(mCalloutRightArrowTexture), -7);
    callout.setArrowSkin(ui::Side::Bottom, std::make_unique<Image>(mCalloutDownArrowTexture), -8);
    callout.setArrowSkin(ui::Side::Left, std::make_unique<Image>(mCalloutLeftArrowTexture), -7);
    callout.setPadding(mRegularPaddingSize);
}

void BaseTavolinMobileTheme::setTextCalloutStyles(ui::TextCallout& callout)
{
    setCalloutStyles(callout);
    callout.setTextFormat(mDarkRegularTF); // The bubble is light.
}

} // namespace tavolin
