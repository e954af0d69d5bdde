/*
 * Hands over the held account at once, or fetches it behind an animation first.
 */
#include "screens/account/AccountLoading.h"

#include "data/AccountsData.h"
#include "data/Constants.h"
#include "platform/Log.h"
#include "screens/LoadingAnimation.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void loadAccount(ui::PanelScreen& screen, const std::function<void(const UserRecord&)>& show)
{
    if (Constants::accountDetailsData)
        return show(*Constants::accountDetailsData);
    auto* animation = screen.add<LoadingAnimation>();
    animation->showLoading();
    AccountsData::execute(&screen, [=](bool success) {
        // Success without an account counts as a failure, as show() needs one to read. After a
        // failure the animation stays and show() is not called.
        if (!success || !Constants::accountDetailsData)
            return platform::Log::write(u"something went wrong with getting accounts data"_s);
        animation->hideLoading();
        show(*Constants::accountDetailsData);
    });
}

} // namespace tavolin
