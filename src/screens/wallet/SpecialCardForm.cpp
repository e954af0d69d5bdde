/*
 * Offers the catalogue cards that have no provider in one picker and turns the choice into a
 * request body. The _cards list holds the items and the chosen index, from which both the look and
 * the body are read.
 */
#include "screens/wallet/SpecialCardForm.h"

#include "data/Constants.h"

using namespace Qt::StringLiterals;

namespace tavolin {

SpecialCardForm::SpecialCardForm(Purpose purpose)
    : CardForm(Catalogues::Cards, std::move(purpose))
{
}

void SpecialCardForm::addFields()
{
    // Relies on the catalogue being loaded, as value() throws on an unset one. The items are
    // appended, so a second run would list each product twice.
    for (const CatalogueCard& product : std::as_const(Constants::cardData).value()) {
        if (product.provider.isEmpty())
            _cards.items.append({product.name, product.id, product.imageFile});
    }
    if (edited())
        _cards.preselect(edited()->card.cardId, edited()->card.cardName);
    // Shows a preselected card's look at once, before the picker has ever been opened.
    cardListChangeHandler(_cards.selectedIndex);

    TvlPickerList* cardList = addPicker(u"Card"_s);
    fill(*cardList, _cards);
    connect(cardList, &ui::PickerList::closed, this,
            [this, cardList] { cardListChangeHandler(cardList->selectedIndex()); });
}

void SpecialCardForm::cardListChangeHandler(int index)
{
    // With NONE, selected() is null and the look on screen stays as it is.
    _cards.selectedIndex = index;
    if (const PickerItem* card = _cards.selected())
        showLook(CardLook::of(card->imageFile));
}

std::optional<QJsonObject> SpecialCardForm::cardBody() const
{
    if (!_cards.selected())
        return {};
    // The bank is sent as an explicit null instead of being left out.
    return QJsonObject{{u"card"_s, _cards.value().toInt()}, {u"bank"_s, QJsonValue::Null}};
}

} // namespace tavolin
