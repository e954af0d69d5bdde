/*
 * Holds the items and selections of five linked pickers, along with the look of the chosen card. A
 * country fills the banks, and bank and network together decide the categories. The choose methods
 * take a row index, store it and rebuild what depends on it, while the preselect methods start
 * from stored codes and ids. Rebuilding a list drops its selection, so a value has to be
 * preselected after its list is filled.
 */
#include "screens/wallet/BankCardChoices.h"

#include "data/Countries.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

const QStringList ALLOWED_COUNTRIES{u"DZ"_s, u"BH"_s, u"EG"_s, u"JO"_s, u"KW"_s, u"LB"_s,
                                    u"MA"_s, u"OM"_s, u"QA"_s, u"SA"_s, u"TN"_s, u"AE"_s};

// Keyed by the catalogue's provider code. "AE" means American Express here, but is a country code
// in the list above.
const QHash<QString, QString> NETWORK_NAMES{
    {u"VI"_s, u"Visa"_s},
    {u"MC"_s, u"MasterCard"_s},
    {u"AE"_s, u"American Express"_s},
};

PickerItems countries()
{
    PickerItems all;
    for (const CountryItem& country : countryArray())
        all.items.append({country.name, country.code});
    return all;
}

/// In the order in which they first occur.
PickerItems networksOf(const QList<CatalogueCard>& products)
{
    PickerItems networks;
    auto unseen = NETWORK_NAMES;
    for (const CatalogueCard& product : products) {
        // take() removes the code, so each network is listed once: providers VI, MC, VI give Visa
        // and MasterCard. Codes without a name in the table are skipped.
        if (unseen.contains(product.provider))
            networks.items.append({unseen.take(product.provider), product.provider});
    }
    networks.selectedIndex = networks.items.isEmpty() ? PickerItems::NONE : 0;
    return networks;
}

} // namespace

// The network list is built from the member, since the parameter has been moved from by then. This
// works because _products is declared before _network.
BankCardChoices::BankCardChoices(QList<CatalogueBank> banks, QList<CatalogueCard> products)
    : _banks(std::move(banks))
    , _products(std::move(products))
    , _country(countries())
    , _network(networksOf(_products))
    , _cardType{.items = {{u"Credit Card"_s, u"CC"_s}, {u"Debit Card"_s, u"DB"_s}}, .selectedIndex = 0}
{
    refillCategories();
}

void BankCardChoices::preselectCountry(const QString& code)
{
    chooseCountry(countryPosition(code));
}

void BankCardChoices::preselect(const MyCardRecord& card)
{
    // The order matters: the country fills the banks, and bank and network must both be set before
    // the categories are rebuilt and one of them selected.
    preselectCountry(card.bankCountry);
    _bank.preselect(card.bankId, card.bankName);
    _network.preselect(card.cardProvider);
    refillCategories();
    _category.preselect(card.cardId, card.cardName);
    chooseCategory(_category.selectedIndex);
    _cardType.preselect(card.cardType);
}

bool BankCardChoices::chooseCountry(int index)
{
    _country.selectedIndex = index;
    // No selection counts as success, so closing the list without a choice raises no objection.
    if (!_country.selected())
        return true;
    const bool allowed = ALLOWED_COUNTRIES.contains(_country.value().toString());
    if (allowed)
        refillBanks();
    else
        _country.selectedIndex = PickerItems::NONE;
    return allowed;
}

void BankCardChoices::chooseBank(int index)
{
    _bank.selectedIndex = index;
    // The picture belonged to a product of the earlier list, which is about to be replaced.
    _look.imageFile.clear();
    if (!_bank.selected())
        return;
    refillCategories();
    _look.showsArt = issuingBank().has_value();
}

void BankCardChoices::chooseNetwork(int index)
{
    _look.imageFile.clear();
    // exchange() stores the new index and returns the old one, so closing the list on the same
    // network keeps the category.
    if (std::exchange(_network.selectedIndex, index) != index)
        refillCategories();
}

void BankCardChoices::chooseCategory(int index)
{
    _category.selectedIndex = index;
    if (const PickerItem* product = _category.selected())
        _look = CardLook::of(product->imageFile);
}

bool BankCardChoices::isComplete() const
{
    return _country.selected() && _bank.selected() && _network.selected() && _category.selected()
        && _cardType.selected();
}

void BankCardChoices::refillBanks()
{
    const QString country = _country.value().toString();
    _bank = {};
    for (const CatalogueBank& bank : std::as_const(_banks)) {
        if (bank.country == country)
            _bank.items.append({bank.name, bank.id});
    }
}

// A bank's own products, or for a bank without any the network's generic ones, which show no art.
void BankCardChoices::refillCategories()
{
    _category = {};
    if (!_network.selected())
        return;
    const QString network = _network.value().toString();
    const std::optional<int> bankId = issuingBank();
    for (const CatalogueCard& product : std::as_const(_products)) {
        // Two empty optionals compare equal, so without an issuing bank this picks the products
        // that have no bank. If bank 7 has only MasterCard products, choosing Visa leaves the list
        // empty instead of falling back to generic ones.
        if (product.provider == network && product.bankId == bankId)
            _category.items.append({product.name, product.id, bankId ? product.imageFile : QString()});
    }
}

std::optional<int> BankCardChoices::issuingBank() const
{
    if (!_bank.selected())
        return {};
    const std::optional id = _bank.value().toInt();
    return std::ranges::find(_products, id, &CatalogueCard::bankId) != _products.end() ? id : std::nullopt;
}

} // namespace tavolin
