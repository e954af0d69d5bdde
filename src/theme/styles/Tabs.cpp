/*
 * Styles tabs, tab bars and tab navigators in a plain form, one with icons, an inverted one with
 * its shadow at the bottom, and the combination of the last two. The variants pass information on
 * through style names: a navigator names its bar's style, a bar names its tabs' style, and some
 * methods read the name already set to find out which variant was applied before them.
 */
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/CustomTab.h"
#include "theme/FadeImageSkin.h"
#include "theme/feedback/TabBarSelectionAnimationManager.h"
#include "theme/feedback/TabButtonRadialAnimationManager.h"
#include "ui/navigation/TabNavigator.h"

namespace tavolin {

namespace {

// Factor on the tab height: 80 becomes 100.
constexpr qreal WITH_ICON = 1.25;

/// The tabs' shadow reaches this far beyond the bar.
constexpr qreal SHADOW_OVERHANG = 2;

std::unique_ptr<FadeImageSkin> tabSkin(const ui::Texture& up, const ui::Texture& down, const QRectF& grid,
                                       qreal height)
{
    auto skin = std::make_unique<FadeImageSkin>(up, grid);
    skin->setTextureForState(ui::State::Down, down);
    // Pressing a selected tab is a state of its own, so the pressed texture has to be set for it
    // too.
    skin->setTextureForState(ui::State::DownAndSelected, down);
    skin->setExplicitHeight(height);
    return skin;
}

} // namespace

void BaseTavolinMobileTheme::setBaseTabStyles(ui::ToggleButton& tab)
{
    tab.setPaddingTop(mSmallPaddingSize);
    tab.setPaddingLeft(mRegularPaddingSize);
    tab.setPaddingRight(mRegularPaddingSize);
    tab.setIconPosition(ui::Side::Top);
    tab.setGap(7);
    tab.setTextFormat(mTabUpTF);
    tab.setSelectedTextFormat(mLightRegularTF);
    tab.setDisabledTextFormat(mLightRegularDisabledTF);
    TabButtonRadialAnimationManager::getInstance().add(tab);
}

void BaseTavolinMobileTheme::setTabStyles(ui::ToggleButton& tab)
{
    tab.setBackgroundSkin(tabSkin(mTabUpTexture, mTabDownTexture, TAB_SCALE9_GRID, mWideControlSize));
    setBaseTabStyles(tab);
}

void BaseTavolinMobileTheme::setTabWithIconStyles(ui::ToggleButton& tab)
{
    setTabStyles(tab);
    // Comes after setTabStyles, which creates the skin at the plain height and would undo this.
    if (tab.backgroundSkin())
        tab.backgroundSkin()->setExplicitHeight(WITH_ICON * mWideControlSize);
}

void BaseTavolinMobileTheme::setInvertedTabStyles(ui::ToggleButton& tab)
{
    tab.setBackgroundSkin(
        tabSkin(mTabInvertedUpTexture, mTabInvertedDownTexture, TAB_SCALE9_GRID, mWideControlSize));
    setBaseTabStyles(tab);
    // Overrides the padding from setBaseTabStyles, so it has to come last: with a small padding of
    // 10, the top goes from 10 to -5.
    tab.setPaddingTop(-mSmallPaddingSize / 2.0);
}

void BaseTavolinMobileTheme::setInvertedTabWithIconStyles(ui::ToggleButton& tab)
{
    setInvertedTabStyles(tab);
    if (tab.backgroundSkin())
        tab.backgroundSkin()->setExplicitHeight(WITH_ICON * mWideControlSize);
}

void BaseTavolinMobileTheme::setTabBarStyles(ui::TabBar& bar)
{
    bar.setDistributeTabSizes(true);
    // Negative, so neighbouring tabs overlap by half a unit.
    bar.setGap(-0.5);
    bar.setTabFactory([] { return std::make_unique<CustomTab>(); });
    bar.setPaddingTop(-SHADOW_OVERHANG);
    TabBarSelectionAnimationManager::add(bar);
}

void BaseTavolinMobileTheme::setTabBarWithIconsStyles(ui::TabBar& bar)
{
    bar.setCustomTabStyleName(THEME_STYLE_NAME_TAB_WITH_ICON);
    setTabBarStyles(bar);
}

void BaseTavolinMobileTheme::setInvertedTabBarStyles(ui::TabBar& bar)
{
    // Icons are recognised by the tab name that setTabBarWithIconsStyles leaves, so that method
    // has to run first. Run afterwards, it would overwrite the inverted name and put the overhang
    // back at the top.
    const bool withIcons = bar.customTabStyleName() == THEME_STYLE_NAME_TAB_WITH_ICON;
    bar.setCustomTabStyleName(withIcons ? THEME_STYLE_NAME_TAB_SHADOW_BOTTOM_WITH_ICON
                                        : THEME_STYLE_NAME_TAB_SHADOW_BOTTOM);
    setTabBarStyles(bar);
    // Moves the overhang to the bottom from the top, where setTabBarStyles has just put it.
    bar.setPaddingTop(0);
    bar.setPaddingBottom(-SHADOW_OVERHANG);
}

void BaseTavolinMobileTheme::setCombinedNavigatorTabBarStyles(ui::TabBar& bar)
{
    bar.addStyleName(THEME_STYLE_NAME_TAB_BAR_WITH_ICONS);
    bar.addStyleName(THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM);
    setTabBarWithIconsStyles(bar);
    setInvertedTabBarStyles(bar);
}

void BaseTavolinMobileTheme::setTabNavigatorWithIconsStyles(ui::TabNavigator& navigator)
{
    // Works in either order with setInvertedTabNavigatorStyles: the second to run finds the
    // other's name and replaces it with the combined one.
    const bool inverted = navigator.customTabBarStyleName() == THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM;
    navigator.setCustomTabBarStyleName(inverted
                                           ? THEME_STYLE_NAME_TAB_NAVIGATOR_TAB_BAR_WITH_ICONS_SHADOW_BOTTOM
                                           : THEME_STYLE_NAME_TAB_BAR_WITH_ICONS);
}

void BaseTavolinMobileTheme::setInvertedTabNavigatorStyles(ui::TabNavigator& navigator)
{
    const bool withIcons = navigator.customTabBarStyleName() == THEME_STYLE_NAME_TAB_BAR_WITH_ICONS;
    navigator.setCustomTabBarStyleName(withIcons
                                           ? THEME_STYLE_NAME_TAB_NAVIGATOR_TAB_BAR_WITH_ICONS_SHADOW_BOTTOM
                                           : THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM);
}

} // namespace tavolin
