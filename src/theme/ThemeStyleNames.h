/*
 * Names the theme's style variants as constexpr Latin-1 views over string literals, so a name
 * needs no allocation and no start-up code until it is turned into a QString. The public names are
 * open to all code, the protected ones only to classes that derive from this struct. The values
 * are all distinct, and a new one has to be as well, or two variants could not be told apart.
 */
#pragma once

#include <QString>

namespace tavolin {

/// The theme's own style names. Screens may set the first group; the theme gives the second to the parts of
/// compound controls.
struct ThemeStyleNames {
    static constexpr QLatin1StringView THEME_STYLE_NAME_BUTTON_ACCENT{"tavolin-mobile-button-accent"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_BUTTON_ACCENT_QUIET{
        "tavolin-mobile-button-accent-quiet"};
    // The icon-only variant below has a name of its own. Its text starts with this one's, so names
    // have to be compared whole and not by prefix.
    static constexpr QLatin1StringView THEME_STYLE_NAME_BUTTON_HEADER_QUIET{
        "tavolin-mobile-button-header-quiet"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY{
        "tavolin-mobile-button-header-quiet-icon-only"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_CALL_TO_ACTION_BUTTON_ACCENT{
        "tavolin-mobile-call-to-action-button-accent"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_PANEL_WITHOUT_PADDING{
        "tavolin-mobile-panel-without-padding"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_HEADER_WITH_SHADOW{
        "tavolin-mobile-header-with-shadow"};
    // The shadow and the icons are separate names for a tab bar, and the public group has none for
    // both at once.
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM{
        "tavolin-mobile-tab-bar-shadow-bottom"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_BAR_WITH_ICONS{
        "tavolin-mobile-tab-bar-with-icons"};
    // The navigator has its own pair of names, distinct from those of a bare tab bar, though the
    // traits are the same.
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_NAVIGATOR_WITH_ICONS{
        "tavolin-mobile-tab-navigator-with-icons"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_NAVIGATOR_SHADOW_BOTTOM{
        "tavolin-mobile-tab-navigator-shadow-bottom"};

protected:
    // The one tab bar name that stands for icons and bottom shadow together. It is kept for
    // derived classes, as the bar here is a part of a navigator.
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_NAVIGATOR_TAB_BAR_WITH_ICONS_SHADOW_BOTTOM{
        "tavolin-mobile-tab-navigator-tab-bar-with-icons-shadow-bottom"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_SHADOW_BOTTOM{"tavolin-mobile-tab-shadow-bottom"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_WITH_ICON{"tavolin-mobile-tab-with-icon"};
    // Both traits in one name, beside the two single-trait names above. The value is written out
    // in full and not built from them, so a change to one does not reach the others.
    static constexpr QLatin1StringView THEME_STYLE_NAME_TAB_SHADOW_BOTTOM_WITH_ICON{
        "tavolin-mobile-tab-shadow-bottom-with-icon"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_VERTICAL_SIMPLE_SCROLL_BAR_THUMB{
        "tavolin-mobile-vertical-simple-scroll-bar-thumb"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_HORIZONTAL_SIMPLE_SCROLL_BAR_THUMB{
        "tavolin-mobile-horizontal-simple-scroll-bar-thumb"};
    // Four names cover two directions and two ends of a slider, so that each track can be given a
    // look that fits its direction and its side of the thumb.
    static constexpr QLatin1StringView THEME_STYLE_NAME_HORIZONTAL_SLIDER_MINIMUM_TRACK{
        "tavolin-mobile-horizontal-slider-minimum-track"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_HORIZONTAL_SLIDER_MAXIMUM_TRACK{
        "tavolin-mobile-horizontal-slider-maximum-track"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_VERTICAL_SLIDER_MINIMUM_TRACK{
        "tavolin-mobile-vertical-slider-minimum-track"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_VERTICAL_SLIDER_MAXIMUM_TRACK{
        "tavolin-mobile-vertical-slider-maximum-track"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_ALERT_BUTTON_GROUP_BUTTON{
        "tavolin-mobile-alert-button-group-button"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_ALERT_HEADER{"tavolin-mobile-alert-header"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_GROUPED_LIST_LAST_ITEM_RENDERER{
        "tavolin-mobile-grouped-list-last-item-renderer"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_GROUPED_LIST_FOOTER_CONTENT_LABEL{
        "tavolin-mobile-grouped-list-footer-content-label"};
    // The value says picker list where the constant says drop-down list. Code that spells the text
    // out by hand has to use the value.
    static constexpr QLatin1StringView THEME_STYLE_NAME_DROP_DOWN_LIST_ITEM_RENDERER{
        "tavolin-mobile-picker-list-item-renderer"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_SPINNER_LIST_ITEM_RENDERER{
        "tavolin-mobile-spinner-list-item-renderer"};
    static constexpr QLatin1StringView THEME_STYLE_NAME_DATE_TIME_SPINNER_LIST_ITEM_RENDERER{
        "tavolin-mobile-date-time-spinner-list-item-renderer"};
};

} // namespace tavolin
