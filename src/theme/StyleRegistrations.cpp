/*
 * Fills the theme's table of styles: each call ties a control type and a style name to the theme
 * method that dresses such a control. Type and name count together, as some names recur under
 * several types, DEFAULT_STYLE above all. The methods are handed over as pointers, so the code
 * here sets no property itself. Composite controls are covered piece by piece, with the whole
 * under one entry and its buttons, tracks, headers or lists under others.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "ui/controls/AutoComplete.h"
#include "ui/controls/ButtonGroup.h"
#include "ui/controls/Check.h"
#include "ui/controls/DateTimeSpinner.h"
#include "ui/controls/GroupedList.h"
#include "ui/controls/GroupedListItemRenderer.h"
#include "ui/controls/Label.h"
#include "ui/controls/NumericStepper.h"
#include "ui/controls/PageIndicator.h"
#include "ui/controls/PickerList.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/Radio.h"
#include "ui/controls/ScrollText.h"
#include "ui/controls/TextArea.h"
#include "ui/controls/ToggleButton.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/controls/Tree.h"
#include "ui/controls/TreeItemRenderer.h"
#include "ui/media/MediaToggleButtons.h"
#include "ui/media/SeekSlider.h"
#include "ui/media/TimeLabel.h"
#include "ui/media/VolumeSlider.h"
#include "ui/navigation/Drawers.h"
#include "ui/navigation/PanelScreen.h"
#include "ui/navigation/TabNavigator.h"
#include "ui/popups/Alert.h"
#include "ui/popups/Callout.h"
#include "ui/popups/TextCallout.h"

namespace tavolin {

// No pair of type and name is listed twice, so a new look needs a new pair. A method that serves
// several types has to accept each of them, so look up all its entries before changing its
// parameter. For example, QUIET_BUTTON_VARIANT leads to setPrimaryQuietButtonStyles for Button
// and, by a separate entry, for ToggleButton; changing one entry leaves the other as it was.
void BaseTavolinMobileTheme::initializeStyleProviders()
{
    using namespace ui;
    using Theme = BaseTavolinMobileTheme;

    // The alert, its button group, the buttons and the header have separate entries, so an alert's
    // buttons can differ from those of an ordinary group, which use setButtonStyles.
    registerStyle<Alert>(DEFAULT_STYLE, &Theme::setAlertStyles);
    registerStyle<ButtonGroup>(ALERT_BUTTON_GROUP_VARIANT, &Theme::setAlertButtonGroupStyles);
    registerStyle<Button>(THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON,
                          &Theme::setAlertButtonGroupButtonStyles);
    registerStyle<Header>(THEME_STYLE_NAME_ALERT_HEADER, &Theme::setAlertHeaderStyles);
    // AutoComplete takes the same two methods as TextInput further down, so a change to either
    // method reaches both types.
    registerStyle<AutoComplete>(DEFAULT_STYLE, &Theme::setTextInputStyles);
    registerStyle<AutoComplete>(SEARCH_TEXT_INPUT_VARIANT, &Theme::setSearchTextInputStyles);
    registerStyle<List>(AUTO_COMPLETE_LIST_VARIANT, &Theme::setAutoCompleteListStyles);
    // setButtonStyles is widely shared: it also serves the default toggle button and both button
    // types inside a button group, four entries in all.
    registerStyle<Button>(DEFAULT_STYLE, &Theme::setButtonStyles);
    registerStyle<Button>(QUIET_BUTTON_VARIANT, &Theme::setPrimaryQuietButtonStyles);
    registerStyle<Button>(THEME_STYLE_NAME_BUTTON_ACCENT_QUIET, &Theme::setAccentQuietButtonStyles);
    registerStyle<Button>(THEME_STYLE_NAME_BUTTON_HEADER_QUIET, &Theme::setHeaderQuietButtonStyles);
    registerStyle<Button>(THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY,
                          &Theme::setHeaderQuietButtonIconOnlyStyles);
    registerStyle<Button>(THEME_STYLE_NAME_BUTTON_ACCENT, &Theme::setAccentButtonStyles);
    registerStyle<Button>(THEME_STYLE_NAME_CALL_TO_ACTION_BUTTON_ACCENT,
                          &Theme::setCallToActionAccentButtonStyles);
    registerStyle<Button>(CALL_TO_ACTION_BUTTON_VARIANT, &Theme::setCallToActionPrimaryButtonStyles);
    registerStyle<Button>(BACK_BUTTON_VARIANT, &Theme::setBackButtonStyles);
    registerStyle<Button>(FORWARD_BUTTON_VARIANT, &Theme::setForwardButtonStyles);
    // A toggle button is registered under its own type, so the looks it shares with Button are
    // listed again. Only the default, quiet and accent quiet ones are repeated here; the accent,
    // call-to-action, header, back and forward names are registered for Button alone.
    registerStyle<ToggleButton>(DEFAULT_STYLE, &Theme::setButtonStyles);
    registerStyle<ToggleButton>(QUIET_BUTTON_VARIANT, &Theme::setPrimaryQuietButtonStyles);
    registerStyle<ToggleButton>(THEME_STYLE_NAME_BUTTON_ACCENT_QUIET, &Theme::setAccentQuietButtonStyles);
    registerStyle<ButtonGroup>(DEFAULT_STYLE, &Theme::setButtonGroupStyles);
    // The variant is registered for both button types, so that a group's toggle buttons look like
    // its plain ones.
    registerStyle<Button>(BUTTON_GROUP_BUTTON_VARIANT, &Theme::setButtonStyles);
    registerStyle<ToggleButton>(BUTTON_GROUP_BUTTON_VARIANT, &Theme::setButtonStyles);
    registerStyle<Callout>(DEFAULT_STYLE, &Theme::setCalloutStyles);
    registerStyle<Check>(DEFAULT_STYLE, &Theme::setCheckStyles);
    // Three levels follow: the spinner, the lists in it and the rows of those lists. Lists and
    // rows go by names of their own, which keeps them apart from the standalone SpinnerList and
    // its rows further down.
    registerStyle<DateTimeSpinner>(DEFAULT_STYLE, &Theme::setDateTimeSpinnerStyles);
    registerStyle<SpinnerList>(DATE_TIME_SPINNER_LIST_VARIANT, &Theme::setDateTimeSpinnerListStyles);
    registerStyle<ItemRenderer>(THEME_STYLE_NAME_DATE_TIME_SPINNER_LIST_ITEM_RENDERER,
                                &Theme::setDateTimeSpinnerListItemRendererStyles);
    registerStyle<Drawers>(DEFAULT_STYLE, &Theme::setDrawersStyles);
    registerStyle<GroupedList>(DEFAULT_STYLE, &Theme::setGroupedListStyles);
    registerStyle<Header>(DEFAULT_STYLE, &Theme::setHeaderStyles);
    registerStyle<Label>(DEFAULT_STYLE, &Theme::setLabelStyles);
    registerStyle<Label>(HEADING_LABEL_VARIANT, &Theme::setHeadingLabelStyles);
    registerStyle<Label>(DETAIL_LABEL_VARIANT, &Theme::setDetailLabelStyles);
    registerStyle<LayoutGroup>(TOOLBAR_GROUP_VARIANT, &Theme::setLayoutGroupToolbarStyles);
    registerStyle<List>(DEFAULT_STYLE, &Theme::setListStyles);
    // Rows of plain and grouped lists share one method, which keeps them alike; tree rows have a
    // separate one.
    registerStyle<ItemRenderer>(DEFAULT_STYLE, &Theme::setItemRendererStyles);
    registerStyle<GroupedListItemRenderer>(DEFAULT_STYLE, &Theme::setItemRendererStyles);
    // The drop-down name leads to the picker list's row method, so that is the one to edit for
    // these rows.
    registerStyle<ItemRenderer>(THEME_STYLE_NAME_DROP_DOWN_LIST_ITEM_RENDERER,
                                &Theme::setPickerListItemRendererStyles);
    // Headers and footers have the same renderer type, and only the variant name tells a footer
    // apart.
    registerStyle<GroupedListHeaderRenderer>(DEFAULT_STYLE, &Theme::setGroupedListHeaderRendererStyles);
    registerStyle<GroupedListHeaderRenderer>(GROUPED_LIST_FOOTER_RENDERER_VARIANT,
                                             &Theme::setGroupedListFooterRendererStyles);
    registerStyle<NumericStepper>(DEFAULT_STYLE, &Theme::setNumericStepperStyles);
    registerStyle<TextInput>(NUMERIC_STEPPER_TEXT_INPUT_VARIANT, &Theme::setNumericStepperTextInputStyles);
    // One method dresses both stepper buttons, so the registration gives it no hint which of the
    // two it has.
    registerStyle<Button>(NUMERIC_STEPPER_DECREMENT_BUTTON_VARIANT, &Theme::setNumericStepperButtonStyles);
    registerStyle<Button>(NUMERIC_STEPPER_INCREMENT_BUTTON_VARIANT, &Theme::setNumericStepperButtonStyles);
    registerStyle<PageIndicator>(DEFAULT_STYLE, &Theme::setPageIndicatorStyles);
    // Panel and PanelScreen offer the same three looks through the same methods: padded by
    // default, with a shadow, or without padding. A change to one of these methods shows in both
    // types.
    registerStyle<Panel>(DEFAULT_STYLE, &Theme::setPanelWithPaddingStyles);
    registerStyle<Panel>(THEME_STYLE_NAME_HEADER_WITH_SHADOW, &Theme::setPanelWithShadowStyles);
    registerStyle<Panel>(THEME_STYLE_NAME_PANEL_WITHOUT_PADDING, &Theme::setBasePanelStyles);
    registerStyle<Header>(PANEL_HEADER_VARIANT, &Theme::setHeaderWithoutBackgroundStyles);
    registerStyle<PanelScreen>(DEFAULT_STYLE, &Theme::setPanelWithPaddingStyles);
    registerStyle<PanelScreen>(THEME_STYLE_NAME_PANEL_WITHOUT_PADDING, &Theme::setBasePanelStyles);
    registerStyle<PanelScreen>(THEME_STYLE_NAME_HEADER_WITH_SHADOW, &Theme::setPanelWithShadowStyles);
    registerStyle<Header>(PANEL_SCREEN_HEADER_VARIANT, &Theme::setPanelScreenHeaderStyles);
    // This is the name that the shadowed panels use too, but here for the type Header: the type
    // decides which of the two methods applies.
    registerStyle<Header>(THEME_STYLE_NAME_HEADER_WITH_SHADOW, &Theme::setPanelScreenHeaderWithShadowStyles);
    registerStyle<List>(PICKER_LIST_LIST_VARIANT, &Theme::setPickerListListStyles);
    registerStyle<PickerList>(DEFAULT_STYLE, &Theme::setPickerListStyles);
    registerStyle<Button>(PICKER_LIST_BUTTON_VARIANT, &Theme::setPickerListButtonStyles);
    registerStyle<ProgressBar>(DEFAULT_STYLE, &Theme::setProgressBarStyles);
    registerStyle<Radio>(DEFAULT_STYLE, &Theme::setRadioStyles);
    registerStyle<ScrollContainer>(DEFAULT_STYLE, &Theme::setScrollContainerStyles);
    registerStyle<ScrollContainer>(TOOLBAR_SCROLL_CONTAINER_VARIANT, &Theme::setToolbarScrollContainerStyles);
    registerStyle<ScrollText>(DEFAULT_STYLE, &Theme::setScrollTextStyles);
    registerStyle<SimpleScrollBar>(DEFAULT_STYLE, &Theme::setSimpleScrollBarStyles);
    registerStyle<Button>(THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB,
                          &Theme::setVerticalSimpleScrollBarThumbStyles);
    registerStyle<Button>(THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB,
                          &Theme::setHorizontalSimpleScrollBarThumbStyles);
    registerStyle<Slider>(DEFAULT_STYLE, &Theme::setSliderStyles);
    // One thumb entry serves sliders of both directions, while the tracks have one for each
    // direction and each end, four in all.
    registerStyle<Button>(SLIDER_THUMB_VARIANT, &Theme::setSliderThumbStyles);
    registerStyle<Button>(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK,
                          &Theme::setHorizontalSliderMinimumTrackStyles);
    registerStyle<Button>(THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK,
                          &Theme::setHorizontalSliderMaximumTrackStyles);
    registerStyle<Button>(THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK,
                          &Theme::setVerticalSliderMinimumTrackStyles);
    registerStyle<Button>(THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK,
                          &Theme::setVerticalSliderMaximumTrackStyles);
    registerStyle<SpinnerList>(DEFAULT_STYLE, &Theme::setSpinnerListStyles);
    registerStyle<ItemRenderer>(THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER,
                                &Theme::setSpinnerListItemRendererStyles);
    registerStyle<TabBar>(DEFAULT_STYLE, &Theme::setTabBarStyles);
    // Shadow and icon are independent choices for a tab. This plain entry and the three other tab
    // entries below cover the four combinations.
    registerStyle<ToggleButton>(TAB_BAR_TAB_VARIANT, &Theme::setTabStyles);
    registerStyle<TabBar>(THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM, &Theme::setInvertedTabBarStyles);
    registerStyle<TabBar>(THEME_STYLE_NAME_TAB_BAR_WITH_ICONS, &Theme::setTabBarWithIconsStyles);
    registerStyle<ToggleButton>(THEME_STYLE_NAME_TAB_SHADOW_BOTTOM, &Theme::setInvertedTabStyles);
    registerStyle<ToggleButton>(THEME_STYLE_NAME_TAB_WITH_ICON, &Theme::setTabWithIconStyles);
    registerStyle<ToggleButton>(THEME_STYLE_NAME_TAB_SHADOW_BOTTOM_WITH_ICON,
                                &Theme::setInvertedTabWithIconStyles);
    // The navigator has one entry for icons and one for the shadow. The two together are
    // registered for the TabBar type instead, in the entry after them.
    registerStyle<TabNavigator>(THEME_STYLE_NAME_TAB_NAVIGATOR_WITH_ICONS,
                                &Theme::setTabNavigatorWithIconsStyles);
    registerStyle<TabNavigator>(THEME_STYLE_NAME_TAB_NAVIGATOR_SHADOW_BOTTOM,
                                &Theme::setInvertedTabNavigatorStyles);
    registerStyle<TabBar>(THEME_STYLE_NAME_TAB_NAVIGATOR_TAB_BAR_WITH_ICONS_SHADOW_BOTTOM,
                          &Theme::setCombinedNavigatorTabBarStyles);
    registerStyle<TextInput>(DEFAULT_STYLE, &Theme::setTextInputStyles);
    registerStyle<TextInput>(SEARCH_TEXT_INPUT_VARIANT, &Theme::setSearchTextInputStyles);
    registerStyle<TextArea>(DEFAULT_STYLE, &Theme::setTextAreaStyles);
    registerStyle<TextCallout>(DEFAULT_STYLE, &Theme::setTextCalloutStyles);
    registerStyle<Button>(TOGGLE_SWITCH_ON_TRACK_VARIANT, &Theme::setToggleSwitchOnTrackStyles);
    registerStyle<Button>(TOGGLE_SWITCH_OFF_TRACK_VARIANT, &Theme::setToggleSwitchOffTrackStyles);
    // The thumb is registered as Button and as ToggleButton, so it looks the same whichever type
    // is used; the two tracks are registered as Button only.
    registerStyle<Button>(TOGGLE_SWITCH_THUMB_VARIANT, &Theme::setToggleSwitchThumbStyles);
    registerStyle<ToggleButton>(TOGGLE_SWITCH_THUMB_VARIANT, &Theme::setToggleSwitchThumbStyles);
    registerStyle<ToggleSwitch>(DEFAULT_STYLE, &Theme::setToggleSwitchStyles);
    registerStyle<Tree>(DEFAULT_STYLE, &Theme::setTreeStyles);
    registerStyle<TreeItemRenderer>(DEFAULT_STYLE, &Theme::setTreeItemRendererStyles);
    registerStyle<SeekSlider>(DEFAULT_STYLE, &Theme::setSeekSliderStyles);
    // Unlike the general slider, the seek and volume sliders have a single minimum and a single
    // maximum track entry, with no split by direction.
    registerStyle<Button>(SEEK_SLIDER_THUMB_VARIANT, &Theme::setSeekSliderThumbStyles);
    registerStyle<Button>(SEEK_SLIDER_MINIMUM_TRACK_VARIANT, &Theme::setSeekSliderMinimumTrackStyles);
    registerStyle<Button>(SEEK_SLIDER_MAXIMUM_TRACK_VARIANT, &Theme::setSeekSliderMaximumTrackStyles);
    registerStyle<PlayPauseToggleButton>(DEFAULT_STYLE, &Theme::setPlayPauseToggleButtonStyles);
    registerStyle<MuteToggleButton>(DEFAULT_STYLE, &Theme::setMuteToggleButtonStyles);
    registerStyle<VolumeSlider>(DEFAULT_STYLE, &Theme::setVolumeSliderStyles);
    registerStyle<Button>(VOLUME_SLIDER_THUMB_VARIANT, &Theme::setVolumeSliderThumbStyles);
    registerStyle<Button>(VOLUME_SLIDER_MINIMUM_TRACK_VARIANT, &Theme::setVolumeSliderMinimumTrackStyles);
    registerStyle<Button>(VOLUME_SLIDER_MAXIMUM_TRACK_VARIANT, &Theme::setVolumeSliderMaximumTrackStyles);
    registerStyle<FullScreenToggleButton>(DEFAULT_STYLE, &Theme::setFullScreenToggleButtonStyles);
    registerStyle<TimeLabel>(DEFAULT_STYLE, &Theme::setTimeLabelStyles);
}

} // namespace tavolin
