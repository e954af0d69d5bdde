/*
 * Shows the account as captioned rows, with buttons that lead to editing and to the password
 * reset. initialize() sets up the header and the back key first. It then either asks for a sign-in
 * and stops, or has loadAccount() pass the account to addAccountDetails(), at once if it is held
 * and otherwise after the fetch. The header's edit button and the one below the rows dispatch the
 * same event.
 */
#include "screens/account/AccountDetailsScreen.h"

#include "app/ScreenID.h"
#include "data/Analytics.h"
#include "data/Constants.h"
#include "screens/AccountAccess.h"
#include "screens/CaptionedRow.h"
#include "screens/FormButton.h"
#include "screens/FormParts.h"
#include "screens/ScreenEvents.h"
#include "theme/AppTheme.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/controls/Label.h"

using namespace Qt::StringLiterals;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

namespace {

QString genderName(const QString& gender)
{
    // A value other than "M" and "F", even an empty one, is shown as it is.
    if (gender == u"M")
        return u"Male"_s;
    return gender == u"F" ? u"Female"_s : gender;
}

} // namespace

void AccountDetailsScreen::initialize()
{
    PanelScreen::initialize();
    setTitle(u"Account Details"_s);
    // The hit carries title(), so the title has to be set before it.
    Analytics::sendHit(title());
    setHeaderFactory([this] { return customHeaderFactory(); });
    // As the root, this screen goes home; pushed onto another, it just completes.
    setBackButtonHandler([this] { goBackOrHome(*this, ScreenID::ACCOUNT_DETAILS); });
    if (!Constants::loggedIn)
        return dispatchEvent(SHOW_LOGIN);
    loadAccount(*this, [this](const UserRecord& user) { addAccountDetails(user); });
}

IconAction AccountDetailsScreen::menuButton()
{
    return menuAction(*this);
}

std::unique_ptr<ui::Header> AccountDetailsScreen::customHeaderFactory()
{
    const IconAction menuEditButton{u"Edit"_s, Icons::createTexture,
                                    [this] { dispatchEvent(SHOW_ACCOUNT_EDIT_DETAILS); }};
    return makeHeader(menuButton(), menuEditButton);
}

void AccountDetailsScreen::addAccountDetails(const UserRecord& user)
{
    setLayout(formLayout());
    addRow(u"First Name"_s, user.firstName)->setPaddingTop(15);
    addRow(u"Last Name"_s, user.lastName);
    addRow(u"Email"_s, user.email);
    addRow(u"Date of Birth"_s, user.birthDate);
    addRow(u"Country"_s, user.countryName);
    addRow(u"Phone"_s, user.phone);
    addRow(u"Gender"_s, genderName(user.gender))->setPaddingBottom(20);
    addButton(u"Edit Account"_s, Icons::createTexture, SHOW_ACCOUNT_EDIT_DETAILS);
    addButton(u"Password Reset"_s, Icons::lockOpenTexture, SHOW_PASSWORD_RESET);
}

ui::Control* AccountDetailsScreen::addRow(const QString& caption, const QString& value)
{
    auto* row = add<CaptionedRow>(caption, 0.3);
    // This replaces the 100 percent that CaptionedRow gives itself.
    row->setLayoutData({.percentWidth = 90});
    auto* label = row->add<ui::Label>(value, AppTheme::DEFAULT_TEXT);
    label->setWordWrap(true);
    label->setLayoutData({.percentWidth = 100});
    return row;
}

void AccountDetailsScreen::addButton(const QString& label, const ui::Texture& icon, const QString& eventType)
{
    // The event type is captured by value, because the QString made from the constant is gone once
    // addButton() has returned, before a tap can come.
    add<FormButton>(label, FormButton::Options{icon, 0.7, ui::DANGER_BUTTON_VARIANT},
                    [this, eventType] { dispatchEvent(eventType); });
}

} // namespace tavolin
