/*
 * Tells the user that there is no connection, either at once or only after a ConnectionChecker has
 * failed as well. Both functions hang their work on the Runtime's owner, which outlives single
 * screens.
 */
#include "data/NoInternetAlert.h"

#include "data/ConnectionChecker.h"
#include "data/Runtime.h"
#include "theme/BaseTavolinMobileTheme.h"
#include "theme/TavolinMobileThemeIcons.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void checkForConnection()
{
    auto* checker = new ConnectionChecker;
    // Connected before check() is called, so that an error raised straight away still reaches the
    // alert. The owner as context ends the connection together with the run.
    QObject::connect(checker, &ConnectionChecker::connectionError, Runtime::owner(), showNoInternetAlert);
    checker->check();
}

ui::Alert* showNoInternetAlert()
{
    auto* alert = ui::Alert::show(
        Runtime::owner(),
        {.title = u"Error"_s,
         .message = u"No internet connection detected! Please check your connection and try again"_s,
         .icon = TavolinMobileThemeIcons::warningTexture,
         .buttons = {{u"Close"_s}}});
    alert->setMessageFormat(
        {.font = BaseTavolinMobileTheme::FONT_NAME, .size = 16, .color = 0x333333, .leading = 8});
    return alert;
}

} // namespace tavolin
