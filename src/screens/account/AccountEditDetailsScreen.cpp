/*
 * Fills a form from the account and sends what the user saves. loadAccount() delivers the account
 * to addAccountDetails(), which builds the form and keeps the username that
 * saveAccountDetailsHandler() needs. A save has to pass local checks before AccountUpdate starts,
 * and a successful one completes the screen.
 */
#include "screens/account/AccountEditDetailsScreen.h"

#include "data/Analytics.h"
#include "data/Runtime.h"
#include "screens/AccountAccess.h"
#include "screens/FormButton.h"
#include "screens/account/AccountUpdate.h"
#include "ui/native/Dialogs.h"
#include "ui/popups/ProgressAlert.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void AccountEditDetailsScreen::initialize()
{
    ChildBaseScreen::initialize();
    setTitle(u"Edit Account"_s);
    Analytics::sendHit(title());
    loadAccount(*this, [this](const UserRecord& user) { addAccountDetails(user); });
}

void AccountEditDetailsScreen::addAccountDetails(const UserRecord& user)
{
    _username = user.username;
    setLayout(formLayout());
    const ProfileForm::Options options{.phoneCaption = u"Phone"_s,
                                       .width = 0.945,
                                       .dobButtonWidth = 0.2,
                                       .dialogDate = parseBirthDate(user.birthDate)};
    _form = add<ProfileForm>(Profile::of(user), options);
    add<FormButton>(u"Save"_s, [this] { saveAccountDetailsHandler(); });
}

void AccountEditDetailsScreen::saveAccountDetailsHandler()
{
    // The form exists by now, as the Save button is added after it.
    const Profile profile = _form->profile();
    if (!passes(profile.checks(Profile::EmailRule::WellFormed)))
        return;
    const ui::ProgressAlert saveAlert(u"Saving"_s, u"Updating your account details ..."_s);
    // The update is given Runtime::owner() and not the screen, so its result may come when the
    // screen is gone. The QPointer is then null, and only the dispatch is left out.
    const auto onResult = [saveAlert, screen = QPointer(this)](const FlowResult& result) {
        saveAlert.close();
        if (!result.succeeded())
            return result.errors.show();
        ui::Dialogs::toast(u"Account Updated successfully"_s);
        if (screen)
            screen->dispatchEvent(COMPLETE);
    };
    AccountUpdate::start(_username, profile, Runtime::owner(), onResult);
}

} // namespace tavolin
