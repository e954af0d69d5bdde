/*
 * Styles the picker list, the auto-complete list, the spinner wheels and their rows. Lists and
 * rows build on shared base methods, which run first so that the specific style can adjust their
 * result. A list names the style of its rows, and the rows are then dressed by a method of their
 * own. The screen size decides how a picker opens.
 */
#include "display/Stage.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/Skins.h"
#include "theme/feedback/ButtonRadialAnimationManager.h"
#include "theme/feedback/ListItemRadialAnimationManager.h"
#include "ui/controls/DateTimeSpinner.h"
#include "ui/controls/PickerList.h"
#include "ui/style/StateSkin.h"

namespace tavolin {

namespace {

constexpr qreal SHORT_LIST_HEIGHT = 250;

// Judges by the shorter side, so turning the device does not change the answer: 800 by 1280 gives
// 800 and counts as a tablet, 390 by 844 gives 390 and does not.
bool isTablet()
{
    constexpr qreal NARROWEST_TABLET = 600;
    return std::min(display::stageWidth(), display::stageHeight()) >= NARROWEST_TABLET;
}

// QMarginsF is ordered left, top, right, bottom, so {4.5, 3.5, 4, 5} puts 4.5 on the left, 3.5 at
// the top, 4 on the right and 5 at the bottom.
void setPaddings(ui::Control& control, const QMarginsF& padding)
{
    control.setPaddingLeft(padding.left());
    control.setPaddingTop(padding.top());
    control.setPaddingRight(padding.right());
    control.setPaddingBottom(padding.bottom());
}

} // namespace

void BaseTavolinMobileTheme::setPickerListStyles(ui::PickerList& picker)
{
    picker.setPlacement(isTablet() ? ui::PickerList::Placement::DropDown
                                   : ui::PickerList::Placement::Centered);
    picker.setPopUpMargin(mRegularPaddingSize);
}

void BaseTavolinMobileTheme::setPickerListButtonStyles(ui::Button& button)
{
    button.setBackgroundSkin(
        raisedSkin({mButtonPrimaryUpTexture, mButtonPrimaryDownTexture, mButtonPrimaryDisabledTexture},
                   BUTTON_SCALE9_GRID, mControlSize));
    setBaseButtonStyles(button);
    button.setIcon(std::make_unique<ui::StateSkin>(ui::ByState<ui::Texture>{
        .defaultValue = mPickerListButtonIcon, .disabledValue = mPickerListButtonDisabledIcon}));
    button.setIconPosition(ui::Side::Right);
    ButtonRadialAnimationManager::getInstance().add(button);
}

void BaseTavolinMobileTheme::setPickerListListStyles(ui::List& list)
{
    setBaseDropDownListStyles(list);
    setPaddings(list, {4.5, 3.5, 4, 5});
    // Capped where setPickerListStyles makes the list drop down; the centred placement on smaller
    // screens gets no cap here.
    if (isTablet())
        list.setMaxHeight(SHORT_LIST_HEIGHT);
}

void BaseTavolinMobileTheme::setAutoCompleteListStyles(ui::List& list)
{
    setBaseDropDownListStyles(list);
    setPaddings(list, {5, 3.5, 4.5, 5});
    list.setMaxHeight(SHORT_LIST_HEIGHT);
}

void BaseTavolinMobileTheme::setBaseDropDownListStyles(ui::List& list)
{
    setScrollerStyles(list);
    list.setVerticalScrollPolicy(ui::ScrollPolicy::On);
    list.setBackgroundSkin(nineSlice(mDropDownListBackgroundTexture, DROP_DOWN_LIST_BACKGROUND_SCALE9_GRID));
    list.setCustomItemRendererStyleName(THEME_STYLE_NAME_DROP_DOWN_LIST_ITEM_RENDERER);
}

void BaseTavolinMobileTheme::setPickerListItemRendererStyles(ui::ItemRenderer& row)
{
    setBaseDropDownListItemRendererStyles(row);
    ListItemRadialAnimationManager::getInstance().add(row);
}

// Hands back the skin that the row now owns, so that a caller can alter it, or null if it no
// longer exists.
FadeImageSkin* BaseTavolinMobileTheme::setBaseDropDownListItemRendererStyles(ui::ItemRenderer& row)
{
    auto skin = std::make_unique<FadeImageSkin>(mDropDownListItemRendererUpTexture, BACKGROUND_SCALE9_GRID);
    skin->setTextureForState(ui::State::Down, mDropDownListItemRendererDownTexture);
    skin->setExplicitSize(2 * mControlSize, mLargeControlSize);
    // Taken before the move, which empties the unique_ptr. The QPointer turns null if the shared
    // row styles below replace and delete the skin, so callers have to check the result.
    const QPointer<FadeImageSkin> made = skin.get();
    row.setBackgroundSkin(std::move(skin));

    setBaseItemRendererStyles(row);
    row.setItemHasIcon(false);
    row.setHorizontalAlign(ui::HorizontalAlign::Center);
    row.setPaddingTop(0);
    return made;
}

void BaseTavolinMobileTheme::setSpinnerListStyles(ui::SpinnerList& wheel)
{
    setBaseSpinnerListStyles(wheel);
    setPaddings(wheel, {4.5, 4, 4, 5});
    wheel.setBackgroundSkin(nineSlice(mDropDownListBackgroundTexture, DROP_DOWN_LIST_BACKGROUND_SCALE9_GRID,
                                      2 * mWideControlSize));
    wheel.setCustomItemRendererStyleName(THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER);
}

void BaseTavolinMobileTheme::setBaseSpinnerListStyles(ui::SpinnerList& wheel)
{
    wheel.setVerticalScrollPolicy(ui::ScrollPolicy::On);
    wheel.setSelectionOverlaySkin(
        nineSlice(mSpinnerListSelectionOverlayTexture, SPINNER_LIST_OVERLAY_SCALE9_GRID));
}

// Spinner rows share the drop-down look but give up the pressed texture just set, and they are not
// added to the list item animation as picker rows are.
void BaseTavolinMobileTheme::setSpinnerListItemRendererStyles(ui::ItemRenderer& row)
{
    if (FadeImageSkin* skin = setBaseDropDownListItemRendererStyles(row))
        skin->setTextureForState(ui::State::Down, {});
}

void BaseTavolinMobileTheme::setDateTimeSpinnerStyles(ui::DateTimeSpinner& spinner)
{
    // The row style is named on the spinner itself, which is why setDateTimeSpinnerListStyles,
    // unlike setSpinnerListStyles, names none.
    spinner.setCustomItemRendererStyleName(THEME_STYLE_NAME_DATE_TIME_SPINNER_LIST_ITEM_RENDERER);
}

void BaseTavolinMobileTheme::setDateTimeSpinnerListStyles(ui::SpinnerList& wheel)
{
    setBaseSpinnerListStyles(wheel);
    wheel.setPadding(1);
    wheel.setBackgroundSkin(
        nineSlice(mDateTimeSpinnerBackgroundTexture, DATE_TIME_SPINNER_BACKGROUND_SCALE9_GRID, mControlSize));
}

void BaseTavolinMobileTheme::setDateTimeSpinnerListItemRendererStyles(ui::ItemRenderer& row)
{
    setSpinnerListItemRendererStyles(row);
    // Halves the width that the base row style gave, from 2 * mControlSize to mControlSize; the
    // height stays at mLargeControlSize.
    if (ui::DisplayObject* skin = row.backgroundSkin())
        skin->setExplicitWidth(mControlSize);
    row.setPaddingLeft(mSmallPaddingSize);
    row.setPaddingRight(mSmallPaddingSize);
    row.setAccessoryPosition(ui::Side::Left);
    row.setGap(mSmallPaddingSize);
    row.setMinGap(mSmallPaddingSize);
    row.setAccessoryGap(mSmallPaddingSize);
    row.setMinAccessoryGap(mSmallPaddingSize);
}

} // namespace tavolin
