#pragma once

#include "screens/IconButtons.h"
#include "screens/ScreenEvents.h"
#include "screens/ThemedScreen.h"

namespace tavolin {

/// The base of top-level screens, whose header holds the menu button.
class BaseScreen : public ThemedScreen<BaseScreen> {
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
