/*
 * Gives screens the held account, or fetches it when none is held. loadAccount() builds on
 * fetchAccount() but passes no failure handler, so a failed fetch is only logged and the animation
 * stays.
 */
#include "screens/AccountAccess.h"

#include "data/AccountsData.h"
#include "data/Constants.h"
#include "platform/Log.h"
#include "screens/LoadingAnimation.h"
#include "screens/ScreenEvents.h"

using namespace Qt::StringLiterals;

namespace tavolin {

bool closeIfLoginDeclined(ui::PanelScreen& screen)
{
    // Reading the flag also clears it, so one declined sign-in closes one screen.
    const bool declined = std::exchange(Constants::closeWithoutLogin, false);
    if (declined)
        screen.dispatchEvent(COMPLETE);
    return declined;
}

void fetchAccount(ui::PanelScreen& screen, const std::function<void()>& onFetched,
                  const std::function<void(LoadingAnimation&)>& onFailed)
{
    auto* loader = screen.add<LoadingAnimation>();
    AccountsData::execute(&screen, [=](bool success) {
        if (success && Constants::accountDetailsData) {
            loader->hideLoading();
            return onFetched();
        }
        platform::Log::write(u"something went wrong with getting accounts data"_s);
        if (onFailed)
            onFailed(*loader);
    });
}

void loadAccount(ui::PanelScreen& screen, const std::function<void(const UserRecord&)>& show)
{
    // The account is read when this runs, not when it is made, so the same function serves with
    // and without a fetch.
    const auto showHeld = [show] { show(Constants::accountDetailsData.value()); };
    if (Constants::accountDetailsData)
        showHeld();
    else
        fetchAccount(screen, showHeld);
}

} // namespace tavolin
