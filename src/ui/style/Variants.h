/*
 * Defines the style names as compile-time constants, so that the code that names a control and the
 * code that registers its style function share one spelling. StyleProvider looks a name up as a
 * whole, case-sensitive string. A literal with a typing error would compile and simply find no
 * function, which leaves the control with the default style.
 */
#pragma once

// The style names that the controls know of. A screen adds one to a control that it makes; a compound
// control gives one to each of its parts.

#include <QString>

namespace ui {

constexpr QLatin1StringView ALERT_BUTTON_GROUP_VARIANT{"alert-button-group"};
constexpr QLatin1StringView AUTO_COMPLETE_LIST_VARIANT{"auto-complete-list"};
constexpr QLatin1StringView BACK_BUTTON_VARIANT{"back-button"};
constexpr QLatin1StringView BUTTON_GROUP_BUTTON_VARIANT{"button-group-button"};
constexpr QLatin1StringView CALL_TO_ACTION_BUTTON_VARIANT{"call-to-action-button"};
constexpr QLatin1StringView DANGER_BUTTON_VARIANT{"danger-button"};
constexpr QLatin1StringView DATE_TIME_SPINNER_LIST_VARIANT{"date-time-spinner-list"};
constexpr QLatin1StringView DETAIL_LABEL_VARIANT{"detail-label"};
constexpr QLatin1StringView FORWARD_BUTTON_VARIANT{"forward-button"};
constexpr QLatin1StringView GROUPED_LIST_FOOTER_RENDERER_VARIANT{"grouped-list-footer-renderer"};
constexpr QLatin1StringView HEADING_LABEL_VARIANT{"heading-label"};
// The two buttons have a name each because a provider holds one function per name: with a shared
// name they could not be styled apart.
constexpr QLatin1StringView NUMERIC_STEPPER_DECREMENT_BUTTON_VARIANT{"numeric-stepper-decrement-button"};
constexpr QLatin1StringView NUMERIC_STEPPER_INCREMENT_BUTTON_VARIANT{"numeric-stepper-increment-button"};
constexpr QLatin1StringView NUMERIC_STEPPER_TEXT_INPUT_VARIANT{"numeric-stepper-text-input"};
constexpr QLatin1StringView PANEL_HEADER_VARIANT{"panel-header"};
// A key of its own, not a special case of "panel-header": a function registered for one is not
// found for the other.
constexpr QLatin1StringView PANEL_SCREEN_HEADER_VARIANT{"panel-screen-header"};
constexpr QLatin1StringView PICKER_LIST_BUTTON_VARIANT{"picker-list-button"};
constexpr QLatin1StringView PICKER_LIST_LIST_VARIANT{"picker-list-list"};
constexpr QLatin1StringView QUIET_BUTTON_VARIANT{"quiet-button"};
constexpr QLatin1StringView SEARCH_TEXT_INPUT_VARIANT{"search-text-input"};
// The tracks of the seek and the volume slider are named apart. Under one name, the function
// registered last would replace the earlier one and style both.
constexpr QLatin1StringView SEEK_SLIDER_MAXIMUM_TRACK_VARIANT{"seek-slider-maximum-track"};
constexpr QLatin1StringView SEEK_SLIDER_MINIMUM_TRACK_VARIANT{"seek-slider-minimum-track"};
constexpr QLatin1StringView SEEK_SLIDER_THUMB_VARIANT{"seek-slider-thumb"};
// The lookup does not fall back from a longer name to a shorter one, so a control named only
// "seek-slider-thumb" does not get the function for this name.
constexpr QLatin1StringView SLIDER_THUMB_VARIANT{"slider-thumb"};
constexpr QLatin1StringView TAB_BAR_TAB_VARIANT{"tab-bar-tab"};
constexpr QLatin1StringView TOGGLE_SWITCH_OFF_TRACK_VARIANT{"toggle-switch-off-track"};
constexpr QLatin1StringView TOGGLE_SWITCH_ON_TRACK_VARIANT{"toggle-switch-on-track"};
constexpr QLatin1StringView TOGGLE_SWITCH_THUMB_VARIANT{"toggle-switch-thumb"};
constexpr QLatin1StringView TOOLBAR_GROUP_VARIANT{"toolbar-group"};
constexpr QLatin1StringView TOOLBAR_SCROLL_CONTAINER_VARIANT{"toolbar-scroll-container"};
constexpr QLatin1StringView VOLUME_SLIDER_MAXIMUM_TRACK_VARIANT{"volume-slider-maximum-track"};
constexpr QLatin1StringView VOLUME_SLIDER_MINIMUM_TRACK_VARIANT{"volume-slider-minimum-track"};
constexpr QLatin1StringView VOLUME_SLIDER_THUMB_VARIANT{"volume-slider-thumb"};

} // namespace ui
