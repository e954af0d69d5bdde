#pragma once

#include "ui/navigation/PanelScreen.h"
#include "ui/navigation/PropertyBag.h"
#include "ui/navigation/Transition.h"

namespace ui {

/// The event type with which a screen says that it is done.
constexpr QLatin1StringView COMPLETE{"complete"};

/// A screen class as its stack knows it: how to make one, and what its event types mean.
struct ScreenStackEntry {
    std::function<std::unique_ptr<PanelScreen>()> create;
    std::map<QString, QString> pushEvents; ///< To the identifier of the screen to push.
    std::map<QString, std::function<void()>> functionEvents;
    QStringList popEvents{COMPLETE};
    std::optional<Transition>
        pushTransition; ///< When this screen is pushed, in place of the stack's default.
    std::optional<Transition> popTransition; ///< When it is popped.
    PropertyBag properties;
};

/// For `create`.
template <typename Screen>
std::unique_ptr<PanelScreen> makeScreen()
{
    return std::make_unique<Screen>();
}

} // namespace ui
