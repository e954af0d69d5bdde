#pragma once

#include "ui/controls/TabBar.h"

namespace tavolin {

/// Gives a tab bar a border along its top or bottom edge, which slides to the selected tab.
class TabBarSelectionAnimationManager {
public:
    TabBarSelectionAnimationManager() = delete;

    static inline ui::Texture mTabBorderTexture;
    static constexpr QRectF mBorderScale9Grid{1, 1, 1, 1};

    /// Adding a bar again changes nothing.
    static void add(ui::TabBar& tabBar);
};

} // namespace tavolin
