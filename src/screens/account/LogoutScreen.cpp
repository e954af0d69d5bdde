/*
 * Starts the sign-out during initialization and shows a progress alert until the result arrives.
 * The handler captures the alert and nothing of the screen, so it works even if the screen has
 * gone by then.
 */
#include "screens/account/LogoutScreen.h"

#include "data/Analytics.h"
#include "data/NoInternetAlert.h"
#include "data/Runtime.h"
#include "screens/account/SignOut.h"
#include "ui/native/Dialogs.h"
#include "ui/popups/ProgressAlert.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

void logoutHandler()
{
    const ui::ProgressAlert logoutAlert(u"Logging Out"_s,
                                        u"Hold on while we log you out out of the system ..."_s);
    SignOut::start(Runtime::owner(), [logoutAlert](const FlowResult& result) {
        logoutAlert.close();
        // An abandoned attempt matches neither branch and just closes the alert.
        if (result.succeeded())
            ui::Dialogs::toast(u"Logged Out"_s);
        else if (result.failed())
            checkForConnection();
    });
}

} // namespace

void LogoutScreen::initialize()
{
    BaseScreen::initialize();
    setTitle(u"Logout"_s);
    Analytics::sendHit(title());
    logoutHandler();
}

} // namespace tavolin
