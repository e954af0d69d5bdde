/*
 * Shows the registration form above a footer with links to the legal pages, and hands the filled
 * form to `SignUp`. A link first stores a draft with the screen's stack item, and the next
 * `initialize` takes it out again, so the form returns without its passwords. The result of a
 * registration may arrive when the screen no longer exists.
 */
#include "screens/account/SignUpScreen.h"

#include "data/Analytics.h"
#include "data/Constants.h"
#include "data/NoInternetAlert.h"
#include "data/Runtime.h"
#include "display/Stage.h"
#include "screens/FormButton.h"
#include "screens/account/SignUp.h"
#include "ui/native/Dialogs.h"
#include "ui/navigation/ScreenStack.h"
#include "ui/popups/ProgressAlert.h"
#include "utils/HorizontalLayoutBuilder.h"

using namespace Qt::StringLiterals;
using display::stageHeight;

namespace tavolin {

void SignUpScreen::initialize()
{
    ChildBaseScreen::initialize();
    setTitle(u"Register"_s);
    Analytics::sendHit(title());
    const Draft empty{.profile = Profile::forHomeCountry(Constants::defaultCountryCode)};
    // The exchange empties the slot as it reads it, so a draft fills the form once and a later
    // visit starts from the empty one.
    addAccountDetails(std::exchange(keptDraft(), std::nullopt).value_or(empty));
    addFooter();
}

// The reference leads into the properties of the stack's item, not into this object. What is
// written through it is therefore still there for the next screen made for the same item.
std::optional<SignUpScreen::Draft>& SignUpScreen::keptDraft() const
{
    return owner()->getScreen(screenID())->properties.get<std::optional<Draft>>();
}

void SignUpScreen::addAccountDetails(const Draft& draft)
{
    setLayout(formLayout());
    _form = add<ProfileForm>(draft.profile, ProfileForm::Options{.phoneCaption = u"Phone (Optional)"_s});
    _password1 = add<PasswordRow>(u"Password"_s);
    _password2 = add<PasswordRow>(u"Confirm"_s);
    _acceptBox = add<FormRow>(u"Terms & Conditions"_s)
                     ->add<ui::Check>(u"I accept the Terms & Conditions of Tavolin"_s);
    _acceptBox->setExplicitHeight(stageHeight(0.1));
    _acceptBox->setWordWrap(true);
    _acceptBox->setSelected(draft.termsAccepted);
    add<FormButton>(u"Sign Up"_s, [this] { saveAccountDetailsHandler(); });
    // The position comes last, when all the rows it refers to have been added.
    setScrollPosition(draft.scrollPosition);
}

void SignUpScreen::addFooter()
{
    auto* footer =
        setFooter(std::make_unique<ui::LayoutGroup>(HorizontalLayoutBuilder()
                                                        .setPadding(10)
                                                        .setGap(10)
                                                        .setHorizontalAlign(ui::HorizontalAlign::Center)
                                                        .build()));
    footer->addStyleName(ui::TOOLBAR_GROUP_VARIANT);
    footer->add(makeLink(u"Terms & Conditions"_s, SHOW_TERMS_CONDITIONS));
    footer->add(makeLink(u"Privacy Policy"_s, SHOW_PRIVACY_POLICY));
}

// The handler holds its own copy of the event type, since it runs long after this call has
// returned.
std::unique_ptr<ui::Button> SignUpScreen::makeLink(const QString& label, const QString& eventType)
{
    auto link =
        std::make_unique<FormButton>(label, FormButton::Options{.styleName = ui::QUIET_BUTTON_VARIANT},
                                     [this, eventType] { showLegalPage(eventType); });
    // With the theme's padding the two would be wider than the screen.
    link->setPaddingLeft(10);
    link->setPaddingRight(10);
    return link;
}

void SignUpScreen::showLegalPage(const QString& eventType)
{
    // The draft has to be stored before the event goes out, because handling the event may take
    // this screen and its controls away.
    keptDraft() = Draft{_form->profile(), _acceptBox->isSelected(), scrollPosition()};
    dispatchEvent(eventType);
}

void SignUpScreen::saveAccountDetailsHandler()
{
    const SignUp::Form form{_form->profile(), _password1->text(), _password2->text(),
                            _acceptBox->isSelected()};
    // A form that fails a check goes no further: no alert opens and no request is sent.
    if (!passes(SignUp::checks(form)))
        return;
    const ui::ProgressAlert saveAlert(u"Saving"_s, u"Registering your account ..."_s);
    // The owner is `Runtime::owner()` and not this screen, so the callback still runs and closes
    // the alert when the screen is gone. The `QPointer` is null by then, which leaves out the
    // event but not the toast.
    SignUp::start(form, Runtime::owner(), [saveAlert, screen = QPointer(this)](const FlowResult& result) {
        saveAlert.close();
        // `Abandoned` fits neither branch: the alert closes and nothing else happens.
        if (result.succeeded()) {
            ui::Dialogs::toast(u"Account Created successfully"_s);
            if (screen)
                screen->dispatchEvent(COMPLETE);
        } else if (result.failed()) {
            result.errors.show();
            checkForConnection();
        }
    });
}

} // namespace tavolin
