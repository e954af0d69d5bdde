/*
 * Shows a form for e-mail and password, whose buttons start the sign-in, ask for a password reset
 * or lead to the sign-up form. Both requests run under the runtime's owner and their callbacks
 * hold guarded pointers, so the user still learns the result when the screen has gone. A failed
 * login clears the password and reveals the reset button; a successful one completes the screen.
 */
#include "screens/account/LoginScreen.h"

#include "app/ScreenID.h"
#include "data/Analytics.h"
#include "data/Api.h"
#include "data/Constants.h"
#include "data/NoInternetAlert.h"
#include "data/Runtime.h"
#include "display/Stage.h"
#include "screens/FormButton.h"
#include "screens/account/EmailCheck.h"
#include "screens/account/FormChecks.h"
#include "screens/account/SignIn.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "theme/ThemeStyleNames.h"
#include "ui/controls/ImageLoader.h"
#include "ui/layouts/AnchorLayout.h"
#include "ui/native/Dialogs.h"
#include "ui/navigation/ScreenStack.h"
#include "ui/popups/ProgressAlert.h"
#include "utils/ContentArt.h"

using namespace Qt::StringLiterals;
using display::stageHeight;
using display::stageWidth;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

void LoginScreen::initialize()
{
    BaseScreen::initialize();
    setTitle(u"Login"_s);
    Analytics::sendHit(title());
    // Somebody who is already signed in needs no form, so the screen completes before any control
    // is made.
    if (Constants::loggedIn)
        return dispatchEvent(COMPLETE);
    addForm();
    addFooter();
}

void LoginScreen::addForm()
{
    using Look = FormButton::Options;
    setLayout(formLayout());
    // The e-mail address is what the sign-in call takes as the username.
    _username = add<FormRow>(u"Email"_s, FormRow::USUAL_WIDTH, Colon::Without)->addInput(ui::Keyboard::Email);
    _password = add<PasswordRow>(u"Password"_s, Colon::Without);
    _password->setPaddingBottom(15);
    add<FormButton>(u"Login"_s, Look{Icons::accountLoginTexture, 0.6}, [this] { loginHandler(); });
    add<FormButton>(u"Register"_s, Look{Icons::accountAddTexture, 0.6}, [this] { showSignUpScreen(); });
    _resetBtn =
        add<FormButton>(u"Forgot Password"_s,
                        Look{Icons::lockOpenTexture, 0.6, ThemeStyleNames::THEME_STYLE_NAME_BUTTON_ACCENT},
                        [this] { forgotHandler(); });
    // Hidden until a login fails, when onError shows it. A reset that succeeds hides it again.
    _resetBtn->setVisible(false);
}

void LoginScreen::addFooter()
{
    auto* footer = setFooter(std::make_unique<ui::LayoutGroup>(std::make_shared<ui::AnchorLayout>()));
    footer->setExplicitHeight(stageHeight(0.18));
    auto* picture = footer->add<ui::ImageLoader>(contentTexture(u"tvl/no-credit-card-number-required"_s));
    picture->setExplicitWidth(stageWidth(0.3));
    // Zero offsets from both centres put the picture in the middle of the footer.
    picture->setLayoutData({.horizontalCenter = 0, .verticalCenter = 0});
}

void LoginScreen::showSignUpScreen()
{
    // A form that was left for the terms, and never returned to, has left its draft there.
    owner()->getScreen(ScreenID::SIGN_UP)->properties = {};
    dispatchEvent(SHOW_SIGNUP_SCREEN);
}

void LoginScreen::loginHandler()
{
    if (!passes({{isValidEmail(_username->text()), u"Enter a valid email address"_s},
                 {!_password->text().isEmpty(), u"Enter a password"_s}}))
        return;
    const ui::ProgressAlert loginAlert(u"Logging In"_s, u"Hold on while we get your account details ..."_s);
    // The handler holds its own copy of the alert, since the local one ends with loginHandler, and
    // a guarded pointer to the screen, which may be gone by then.
    const auto onResult = [loginAlert, screen = QPointer(this)](const FlowResult& result) {
        loginAlert.close();
        // An abandoned result matches neither branch: the alert closes and no toast appears.
        if (result.succeeded()) {
            ui::Dialogs::toast(u"Login Successful"_s);
            if (screen)
                screen->dispatchEvent(COMPLETE);
        } else if (result.failed()) {
            ui::Dialogs::toast(u"Incorrect Username or Password"_s);
            if (screen)
                screen->onError();
            // The failure may also come from a lost connection, which this looks into.
            checkForConnection();
        }
    };
    SignIn::start(_username->text(), _password->text(), Runtime::owner(), onResult);
}

void LoginScreen::onError()
{
    // The address stays, ready for another try or for the reset.
    _password->clear();
    _resetBtn->setVisible(true);
}

void LoginScreen::forgotHandler()
{
    // The reset needs just the address, so the password is not checked.
    if (!passes({{isValidEmail(_username->text()), u"Enter a valid email address."_s}}))
        return;
    // The button is the one control that the reply touches, so it is guarded itself instead of the
    // screen.
    const auto onReply = [resetBtn = QPointer(_resetBtn)](const HttpReply& reply) {
        if (reply.ok()) {
            ui::Dialogs::toast(u"Password reset e-mail has been sent."_s);
            if (resetBtn)
                resetBtn->setVisible(false);
        } else if (FlowResult::ofFailedRequest(reply).failed()) {
            // Reached only if the request was started; otherwise ofFailedRequest has logged it and
            // the user sees nothing.
            ui::Dialogs::toast(u"There was an error resetting your password."_s);
        }
    };
    // Nobody is signed in at this point, so the request goes out without a token.
    Api::post(u"/rest-auth/password/reset/"_s, {{u"email"_s, _username->text()}}, Runtime::owner(), onReply,
              Api::Token::Omit);
}

} // namespace tavolin
