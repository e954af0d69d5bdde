#pragma once

#include "screens/ChildBaseScreen.h"
#include "ui/popups/Alert.h"

namespace tavolin {

/// What the explore screen and the category list share: the filter button, which opens the settings drawer,
/// and the invitation to add cards.
class ExploreBaseScreen : public ChildBaseScreen {
    Q_OBJECT
protected:
    std::unique_ptr<ui::Header> customHeaderFactory() override;

    void showSettingsDrawer();

    /// "Add Cards" dispatches `showMyCards`; `decline` is the other button.
    void showAddCardAlert(const QString& showMyCards, const ui::Alert::Choice& decline);
};

} // namespace tavolin
