#include "screens/BaseScreen.h"

#include "app/ScreenID.h"
#include "data/Constants.h"

namespace tavolin {

void BaseScreen::initialize()
{
    PanelScreen::initialize();
    setHeaderFactory([this] { return customHeaderFactory(); });
    setBackButtonHandler([this] { onBackButton(); });
}

std::unique_ptr<ui::Header> BaseScreen::customHeaderFactory()
{
    IconAction menuButton = isUnfinishedHomeLogin() ? backAction({}) : menuAction(*this);
    menuButton.onTriggered = [this] { menuButton_triggeredHandler(); };
    return makeHeader(menuButton);
}

void BaseScreen::onBackButton()
{
    // The screen beneath needs an account: told this, it closes too rather than ask again. It is told only
    // if the pop happens, as a change of root may overtake it.
    if (isUnfinishedHomeLogin())
        connect(
            this, &PanelScreen::popped, this, [] { Constants::closeWithoutLogin = true; },
            Qt::SingleShotConnection);
    dispatchEvent(COMPLETE);
}

bool BaseScreen::isUnfinishedHomeLogin() const
{
    return !Constants::loggedIn && screenID() == ScreenID::HOME_LOGIN;
}

void BaseScreen::menuButton_triggeredHandler()
{
    if (isUnfinishedHomeLogin())
        onBackButton();
    else
        dispatchEvent(ScreenID::MAIN_MENU);
}

} // namespace tavolin
