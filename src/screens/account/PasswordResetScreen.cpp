/*
 * Collects the old password and the new one twice, posts them with the session token and reports
 * the result. The inputs are neither compared nor checked for emptiness here, so it is the
 * server's messages that tell the user what is wrong. The screen completes only after success, and
 * stays open for another try otherwise.
 */
#include "screens/account/PasswordResetScreen.h"

#include "data/Analytics.h"
#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "screens/FormButton.h"
#include "screens/account/FlowResult.h"
#include "ui/native/Dialogs.h"
#include "ui/popups/ProgressAlert.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void PasswordResetScreen::initialize()
{
    ChildBaseScreen::initialize();
    setTitle(u"Password Reset"_s);
    Analytics::sendHit(title());
    setLayout(formLayout());
    _oldPassword = add<PasswordRow>(u"Old Password"_s);
    _newPassword1 = add<PasswordRow>(u"New Password"_s);
    _newPassword2 = add<PasswordRow>(u"Confirm"_s);
    add<FormButton>(u"Save"_s, [this] { saveNewPasswordHandler(); });
}

void PasswordResetScreen::saveNewPasswordHandler()
{
    // Copied now, because the reply may come after the inputs have gone. On failure the copies
    // serve to keep a reply that repeats a password out of the log.
    const QStringList passwords{_oldPassword->text(), _newPassword1->text(), _newPassword2->text()};
    const QJsonObject body{
        {u"token"_s, Constants::authToken},
        {u"old_password"_s, _oldPassword->text()},
        {u"new_password1"_s, _newPassword1->text()},
        {u"new_password2"_s, _newPassword2->text()},
    };
    const ui::ProgressAlert saveAlert(u"Saving"_s, u"Updating your new password ..."_s);
    // Whatever becomes of the screen, the user must learn which password holds now.
    const auto onReply = [saveAlert, passwords, screen = QPointer(this)](const HttpReply& reply) {
        saveAlert.close();
        // A request that never started has no messages, so nothing is shown for it.
        if (!reply.ok())
            return FlowResult::ofFailedRequest(reply, passwords).errors.show();
        ui::Dialogs::toast(u"Password changed successfully"_s);
        if (screen)
            screen->dispatchEvent(COMPLETE);
    };
    Api::post(u"/rest-auth/password/change/"_s, body, Runtime::owner(), onReply);
}

} // namespace tavolin
