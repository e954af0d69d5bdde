#pragma once

#include "data/CatalogueBank.h"
#include "data/CatalogueCard.h"
#include "data/MyCardRecord.h"
#include "screens/wallet/CardLook.h"
#include "screens/wallet/PickerItems.h"

namespace tavolin {

/// The five pickers of a bank-card form, without a window: what each offers, what it starts on, and how a
/// choice in one refills those after it.
class BankCardChoices {
public:
    /// Starts with no country, bank or product, on the first network and on "Credit Card".
    BankCardChoices(QList<CatalogueBank> banks, QList<CatalogueCard> products);

    void preselectCountry(const QString& code);
    void preselect(const MyCardRecord& card);

    // Each is told the picker's selection whenever its list closes, whether or not that has changed.

    /// False for a country that is not served yet, which is left unselected.
    bool chooseCountry(int index);
    void chooseBank(int index);
    void chooseNetwork(int index);
    void chooseCategory(int index);
    void chooseCardType(int index) { _cardType.selectedIndex = index; }

    const PickerItems& country() const { return _country; }
    const PickerItems& bank() const { return _bank; }
    const PickerItems& network() const { return _network; }
    const PickerItems& category() const { return _category; }
    const PickerItems& cardType() const { return _cardType; }
    const CardLook& look() const { return _look; }

    bool isComplete() const;

private:
    void refillBanks();
    void refillCategories();
    /// The chosen bank's id, if the catalogue holds any product of that bank, of whatever network.
    std::optional<int> issuingBank() const;

    QList<CatalogueBank> _banks;
    QList<CatalogueCard> _products;
    PickerItems _country;
    PickerItems _bank;
    PickerItems _network;
    PickerItems _category;
    PickerItems _cardType;
    CardLook _look;
};

} // namespace tavolin
