#pragma once

#include "ui/navigation/PanelScreen.h"
#include "ui/style/StyleProvider.h"

namespace tavolin {

/// The base of a `Screen` for which the theme has a style of its own. Its subclasses take that style too.
template <typename Screen, typename Base = ui::PanelScreen>
class ThemedScreen : public Base {
public:
    /// Null until the theme is installed.
    static const ui::StyleProvider* globalStyleProvider()
    {
        return ui::StyleProvider::nearest(Screen::staticMetaObject);
    }

protected:
    const ui::StyleProvider* defaultStyleProvider() const final { return globalStyleProvider(); }
};

} // namespace tavolin
