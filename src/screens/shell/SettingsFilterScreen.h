#pragma once

#include "screens/shell/SettingsScreen.h"

namespace tavolin {

/// The settings form as the drawer that comes down over the current screen.
class SettingsFilterScreen : public SettingsScreen {
    Q_OBJECT
protected:
    void initialize() override;
    std::unique_ptr<ui::Header> customHeaderFactory() override;
};

} // namespace tavolin
