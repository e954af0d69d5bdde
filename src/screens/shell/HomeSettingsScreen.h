#pragma once

#include "screens/shell/SettingsScreen.h"

namespace tavolin {

/// The settings form as it rises from the home screen's bar.
class HomeSettingsScreen : public SettingsScreen {
    Q_OBJECT
protected:
    std::unique_ptr<ui::Header> customHeaderFactory() override;
};

} // namespace tavolin
