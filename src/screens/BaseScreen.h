#pragma once

#include "screens/IconButtons.h"
#include "screens/ScreenEvents.h"

namespace tavolin {

/// The base of top-level screens, whose header holds the menu button. The theme styles its subclasses too.
class BaseScreen : public ui::PanelScreen {
    Q_OBJECT
protected:
    void initialize() override;
    virtual std::unique_ptr<ui::Header> customHeaderFactory();
    virtual void onBackButton();

private:
    bool isUnfinishedHomeLogin() const;
    void menuButton_triggeredHandler();
};

} // namespace tavolin
