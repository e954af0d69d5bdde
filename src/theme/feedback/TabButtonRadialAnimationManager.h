#pragma once

#include "theme/ThemeStyleNames.h"
#include "theme/feedback/BaseRadialAnimationManager.h"

namespace tavolin {

/// A light ripple over a tab, which leaves out the shadow along its top or bottom edge.
class TabButtonRadialAnimationManager
    : public Singleton<TabButtonRadialAnimationManager, BaseRadialAnimationManager> {
protected:
    BaseRadialEffectPool& effectPool() const override { return LightRadialEffectPool::getInstance(); }

    std::unique_ptr<display::Mask> getMaskForObject(const ui::Control& tab) const override
    {
        constexpr qreal SHADOW = 2;
        const auto* bar = qobject_cast<ui::Control*>(tab.parentItem());
        const bool shadowBelow =
            bar && bar->styleNames().contains(ThemeStyleNames::THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM);
        return MaskPool::pop({0, shadowBelow ? 0 : SHADOW, tab.width(), tab.height() - SHADOW});
    }
};

} // namespace tavolin
