/*
 * Builds a one-column form, checks what was typed and sends it as a webform. Pressing Send runs
 * the checks; when they pass, the form is locked until the exchange reports back, and the inputs
 * are emptied only if the message was sent. The handlers read the inputs through pointers that are
 * set while the form is built, so they rely on initialization having run.
 */
#include "screens/account/ContactUsScreen.h"

#include "data/Analytics.h"
#include "display/Stage.h"
#include "screens/FormButton.h"
#include "screens/account/EmailCheck.h"
#include "screens/account/FormChecks.h"
#include "screens/offers/WebformExchange.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;
using display::stageHeight;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

namespace {

// Used for the screen and again for the form group inside it, so the padding applies at both
// levels.
std::shared_ptr<ui::Layout> column()
{
    return VerticalLayoutBuilder()
        .setPadding(10)
        .setGap(10)
        .setHorizontalAlign(ui::HorizontalAlign::Justify)
        .build();
}

} // namespace

void ContactUsScreen::initialize()
{
    BaseScreen::initialize();
    setTitle(u"Contact Us"_s);
    Analytics::sendHit(title());
    setLayout(column());
    addForm();
}

void ContactUsScreen::onBackButton()
{
    dispatchEvent(BACK_HOME_SCREEN);
}

void ContactUsScreen::addForm()
{
    // The controls sit in a group of their own, so that one call can disable them all while a
    // message is under way.
    _form = add<ui::LayoutGroup>(column());
    _fullName = addInput(u"Full Name"_s, ui::Keyboard::Name);
    _fullName->setCapitalization(ui::Capitalization::Words);
    _emailAddress = addInput(u"Email Address"_s, ui::Keyboard::Email);
    _phoneNumber = addInput(u"Phone Number"_s, ui::Keyboard::Number);
    _message = addInput(u"Message"_s, ui::Keyboard::Default, ui::Lines::Several);
    _message->setCapitalization(ui::Capitalization::Words);
    _message->setExplicitHeight(stageHeight(0.3));
    const FormButton::Options look{.icon = Icons::sendTexture, .styleName = ui::DANGER_BUTTON_VARIANT};
    _form->add<FormButton>(u"Send"_s, look, [this] { verifyMessage(); });
}

ui::TextInput* ContactUsScreen::addInput(const QString& prompt, ui::Keyboard keyboard, ui::Lines lines)
{
    auto* input = _form->add<ui::TextInput>(prompt, lines);
    input->setKeyboard(keyboard);
    return input;
}

void ContactUsScreen::verifyMessage()
{
    // The phone number has no check and may stay empty. The checks follow the order of the fields,
    // since the user is told only of the first broken one.
    if (passes({{!_fullName->text().isEmpty(), u"Enter a valid Name"_s},
                {isValidEmail(_emailAddress->text()), u"Enter a valid email address"_s},
                {!_message->text().isEmpty(), u"Please type your message"_s}}))
        sendMessage();
}

void ContactUsScreen::sendMessage()
{
    // Keeps Send from being pressed again during the exchange. The result handler enables the form
    // whether or not the message was sent.
    _form->setEnabled(false);
    const auto submission = WebformSubmission::contactMessage(_fullName->text(), _emailAddress->text(),
                                                              _phoneNumber->text(), _message->text());
    WebformExchange::send(submission, u"Please wait, while we send your message"_s, this, [this](bool sent) {
        _form->setEnabled(true);
        // After a failure the text stays, so the user can try again without retyping it.
        if (sent)
            resetForm();
    });
}

void ContactUsScreen::resetForm()
{
    for (ui::TextInput* input : {_fullName, _emailAddress, _phoneNumber, _message})
        input->setText({});
}

} // namespace tavolin
