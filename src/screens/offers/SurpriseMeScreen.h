#pragma once

#include "screens/BaseScreen.h"

namespace tavolin {

/// A top-level screen with nothing but its title. No event leads to it.
class SurpriseMeScreen : public BaseScreen {
    Q_OBJECT
protected:
    void initialize() override
    {
        BaseScreen::initialize();
        setTitle(QStringLiteral("Surprise Me"));
    }
};

} // namespace tavolin
