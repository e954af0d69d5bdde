/*
 * Connects the pickers on screen to a BankCardChoices object, which decides what they offer, and
 * adds an optional expiry date with a notification switch. When a picker's list closes, its row
 * goes to the matching choose method, and then showChoices copies the whole state back into all
 * the pickers and the card's look. The expiry is kept apart in _expiry and changes only through
 * setExpiry, which updates the button and the switch with it. On saving, cardBody gathers the
 * values into JSON for the base class.
 */
#include "screens/wallet/BankCardForm.h"

#include "controls/PickerListWithFilter.h"
#include "data/Constants.h"
#include "display/Stage.h"
#include "screens/wallet/OptionalRow.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "ui/popups/Alert.h"

using namespace Qt::StringLiterals;

namespace tavolin {

using Icons = TavolinMobileThemeIcons;

BankCardForm::BankCardForm(Purpose purpose)
    : CardForm(Catalogues::BanksAndCards, std::move(purpose))
{
}

void BankCardForm::addFields()
{
    // Reads both catalogues, so they must be loaded by now. CardForm calls addFields only once
    // they are.
    _choices = std::make_unique<BankCardChoices>(Constants::bankData.value(), Constants::cardData.value());
    if (edited())
        _choices->preselect(edited()->card);
    else
        _choices->preselectCountry(Constants::defaultCountryCode);
    addPickers();
    addExpiryButton();
    addNotifyToggle();
    // Needs the pickers from addPickers, and also the colour block and art holder that CardForm
    // creates before it calls addFields.
    showChoices();
    setExpiry({edited() ? edited()->expiry : QString()});
    // edited() is null on an add form, but there the expiry text is empty, so isSet() is false and
    // the pointer is not followed.
    _notifyToggle->setSelected(_expiry.isSet() && edited()->card.notify.value_or(false));
}

void BankCardForm::addPickers()
{
    _countryList = addPicker(u"Country"_s, std::make_unique<PickerListWithFilter>());
    _bankList = addPicker(u"Bank"_s, std::make_unique<PickerListWithFilter>());
    _cardList = addPicker(u"Card"_s);
    _categoryList = addPicker(u"Category"_s);
    _cardTypeList = addPicker(u"Card Type"_s);
    onClosed(_countryList, [this](int index) { countryListChangeHandler(index); });
    onClosed(_bankList, [this](int index) { _choices->chooseBank(index); });
    onClosed(_cardList, [this](int index) { _choices->chooseNetwork(index); });
    onClosed(_categoryList, [this](int index) { _choices->chooseCategory(index); });
    onClosed(_cardTypeList, [this](int index) { _choices->chooseCardType(index); });
}

void BankCardForm::addExpiryButton()
{
    _expiryButton = add<OptionalRow>(u"Expiry"_s)->add<ui::Button>(QString(), Icons::todayTexture);
    _expiryButton->addStyleName(ui::PICKER_LIST_BUTTON_VARIANT);
    _expiryButton->setBackgroundSkin(TvlPickerList::makeButtonSkin());
    _expiryButton->setIconPosition(ui::Side::Right);
    _expiryButton->setPaddingLeft(FIELD_PADDING);
    _expiryButton->setExplicitWidth(display::stageWidth(0.6));
    connect(_expiryButton, &ui::Button::triggered, this, &BankCardForm::expiryButtonHandler);
}

void BankCardForm::addNotifyToggle()
{
    _notifyToggle = add<OptionalRow>(u"Notify when card expires"_s)->add<ui::ToggleSwitch>();
}

void BankCardForm::onClosed(TvlPickerList* picker, const std::function<void(int)>& choose)
{
    // The lambda keeps its own copy of choose, as the reference ends with this call. All the
    // pickers are refilled after each choice, because one choice can change the lists and
    // selections of others.
    connect(picker, &ui::PickerList::closed, this, [this, picker, choose] {
        choose(picker->selectedIndex());
        showChoices();
    });
}

void BankCardForm::countryListChangeHandler(int index)
{
    // A refused country has already been deselected in the choices. The showChoices call that
    // follows this handler clears it in the picker too.
    if (_choices->chooseCountry(index))
        return;
    ui::Alert::show(this,
                    {.title = u"Working on it!"_s,
                     .message = u"This country is in the pipeline"_s,
                     .icon = Icons::creditCardTexture,
                     .buttons = {{u"Ok"_s}}});
}

void BankCardForm::showChoices()
{
    fill(*_countryList, _choices->country());
    fill(*_bankList, _choices->bank());
    fill(*_cardList, _choices->network());
    fill(*_categoryList, _choices->category());
    fill(*_cardTypeList, _choices->cardType());
    showLook(_choices->look());
}

void BankCardForm::expiryButtonHandler()
{
    // The year is read once and captured, so the rows are decoded against the same year that built
    // the columns, even if the dialog stays open past New Year. With 2025, rows 2 and 2 become
    // "3/2027".
    const int year = QDate::currentDate().year();
    // An add form's dialog always opens on the first rows.
    const CardExpiry start = edited() ? _expiry : CardExpiry();
    ui::Dialogs::pickFromColumns(this,
                                 {.title = u"Card Expiry:"_s, .accept = u"Done"_s, .cancel = u"Cancel"_s},
                                 start.columns(year), [this, year](int monthRow, int yearRow) {
                                     setExpiry(CardExpiry::fromRows(monthRow, yearRow, year));
                                 });
}

void BankCardForm::setExpiry(const CardExpiry& expiry)
{
    _expiry = expiry;
    _expiryButton->setLabel(expiry.text.isEmpty() ? u"Add Expiry Date"_s : expiry.text);
    // Without a date there is nothing to notify about, so the switch is disabled. Its selected
    // state is not altered here.
    _notifyToggle->setEnabled(expiry.isSet());
}

std::optional<QJsonObject> BankCardForm::cardBody() const
{
    // An empty result makes CardForm show its alert instead of saving. Past this check every
    // picker has a selection to read.
    if (!_choices->isComplete())
        return {};
    QJsonObject body{{u"card_type"_s, _choices->cardType().value().toString()},
                     {u"notify"_s, _notifyToggle->isSelected()},
                     {u"bank"_s, _choices->bank().value().toInt()},
                     {u"card"_s, _choices->category().value().toInt()}};
    // The key is left out when there is no date. Country and network are required above but are
    // not part of the body.
    if (_expiry.isSet())
        body.insert(u"expiry", _expiry.wireForm());
    return body;
}

} // namespace tavolin
