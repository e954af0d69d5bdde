/*
 * Checks the rules of the bank card form without any user interface. A small catalogue is loaded
 * into BankCardChoices, choices are made by position or from a saved record, and the whole form is
 * then written as one line of text, so that a side effect on another picker shows up as well.
 * CardExpiry is checked apart from it, for the date it sends back and the wheel rows it selects.
 */
#include "data/Countries.h"
#include "data/MyCardListItem.h"
#include "screens/wallet/BankCardChoices.h"
#include "screens/wallet/CardExpiry.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

// Two banks share a name, and so do two products of the second.
BankCardChoices makeChoices()
{
    // Banks carry id, name and country; products carry id, name, network, bank id and picture.
    // Products 8 to 11 belong to no bank and stand in where a bank has none of its own or no bank
    // is chosen. Product 9 has no network and 8 has an unlisted one, so neither turns up in a
    // picker below.
    return {
        {{1, u"Twin"_s, u"AE"_s}, {2, u"Twin"_s, u"AE"_s}, {3, u"Plain"_s, u"AE"_s}, {4, u"Nile"_s, u"EG"_s}},
        {{9, u"Club"_s},
         {8, u"Other"_s, u"XX"_s},
         {10, u"AnyMaster"_s, u"MC"_s, {}, u"generic.png"_s},
         {11, u"AnyVisa"_s, u"VI"_s},
         {12, u"Art"_s, u"MC"_s, 1, u"art.png"_s},
         {13, u"Bare"_s, u"MC"_s, 1},
         {14, u"Gold"_s, u"VI"_s, 2},
         {15, u"Gold"_s, u"VI"_s, 2}}};
}

/// The names, with a star after the chosen one.
QString shown(const PickerItems& picker)
{
    QStringList names;
    // Items are compared by address because names repeat: "Gold* Gold" and "Gold Gold*" are
    // different choices.
    for (const PickerItem& item : picker.items)
        names << item.name + (&item == picker.selected() ? u"*"_s : QString());
    return names.join(u' ');
}

QString shown(const BankCardChoices& form)
{
    const QString look = form.look().showsArt ? u"art:"_s + form.look().imageFile : u"colour"_s;
    return QStringList{form.country().value().toString(), shown(form.bank()), shown(form.network()),
                       shown(form.category()), look}
        .join(u'|');
}

TEST(BankCardChoices, EachChoiceRefillsThePickersAfterIt)
{
    struct Step {
        std::function<void(BankCardChoices&, int)> choose;
        int index;
        const char* expected;
    };
    const auto country = &BankCardChoices::chooseCountry;
    const auto bank = &BankCardChoices::chooseBank;
    const auto network = &BankCardChoices::chooseNetwork;
    const auto category = &BankCardChoices::chooseCategory;
    const int emirates = countryPosition(u"AE"_s);
    // The steps share one form, so each starts from the state the row above left, and their order
    // matters. Bank 0 brings its own products and switches the look to art, still without a file;
    // Bare has no picture and turns it back to colour, and Art supplies art.png. France is
    // refused, which blanks the country but leaves the later pickers alone. Plain has no products
    // of its own, so it gets the bankless ones and keeps the colour look, even for AnyMaster,
    // which has a picture.
    const std::vector<Step> steps{
        {country, -1, "||MasterCard* Visa|AnyMaster|colour"},
        {country, emirates, "AE|Twin Twin Plain|MasterCard* Visa|AnyMaster|colour"},
        {bank, 0, "AE|Twin* Twin Plain|MasterCard* Visa|Art Bare|art:"},
        {category, 1, "AE|Twin* Twin Plain|MasterCard* Visa|Art Bare*|colour"},
        {category, 0, "AE|Twin* Twin Plain|MasterCard* Visa|Art* Bare|art:art.png"},
        {network, 0, "AE|Twin* Twin Plain|MasterCard* Visa|Art* Bare|art:"},
        {country, countryPosition(u"FR"_s), "|Twin* Twin Plain|MasterCard* Visa|Art* Bare|art:"},
        {country, emirates, "AE|Twin Twin Plain|MasterCard* Visa|Art* Bare|art:"},
        {bank, -1, "AE|Twin Twin Plain|MasterCard* Visa|Art* Bare|art:"},
        {bank, 1, "AE|Twin Twin* Plain|MasterCard* Visa||art:"},
        {network, 1, "AE|Twin Twin* Plain|MasterCard Visa*|Gold Gold|art:"},
        {bank, 2, "AE|Twin Twin Plain*|MasterCard Visa*|AnyVisa|colour"},
        {network, 0, "AE|Twin Twin Plain*|MasterCard* Visa|AnyMaster|colour"},
        {category, 0, "AE|Twin Twin Plain*|MasterCard* Visa|AnyMaster*|colour"},
    };
    BankCardChoices form = makeChoices();
    for (const Step& step : steps) {
        step.choose(form, step.index);
        EXPECT_EQ(shown(form), QString::fromUtf8(step.expected));
    }
    EXPECT_TRUE(form.isComplete());
}

TEST(BankCardChoices, TwelveCountriesAreAccepted)
{
    BankCardChoices form = makeChoices();
    QList<int> accepted;
    // The accepted positions are indexes into countryArray, so adding or reordering countries
    // there shifts the expected numbers.
    for (int position = 0; position < countryArray().size(); ++position) {
        if (form.chooseCountry(position))
            accepted << position;
    }
    EXPECT_EQ(accepted, QList({3, 17, 67, 115, 119, 123, 150, 167, 180, 196, 229, 236}));
}

TEST(BankCardChoices, SavedCardIsFoundByItsIdsAndOnlyThenByItsNames)
{
    const auto saved = [](const char* country, std::optional<int> bankId, const char* network,
                          std::optional<int> cardId, const char* name) {
        return MyCardRecord{.bankId = bankId,
                            .bankName = u"Twin"_s,
                            .bankCountry = QString::fromUtf8(country),
                            .cardId = cardId,
                            .cardName = QString::fromUtf8(name),
                            .cardProvider = QString::fromUtf8(network)};
    };
    // Id 15 picks the second Gold, while the unknown id 77 falls back to the name and takes the
    // first. Bank 77 likewise becomes the first Twin. With France no bank is listed, but product
    // 11 is still found among the bankless ones. In Egypt neither id 2 nor the name Twin matches,
    // so the bank stays open, and network XX leaves the products empty.
    const std::vector<std::pair<MyCardRecord, const char*>> cases{
        {saved("AE", 2, "VI", 15, "Gold"), "AE|Twin Twin* Plain|MasterCard Visa*|Gold Gold*|colour"},
        {saved("AE", 2, "VI", 77, "Gold"), "AE|Twin Twin* Plain|MasterCard Visa*|Gold* Gold|colour"},
        {saved("AE", 77, "MC", {}, "Art"), "AE|Twin* Twin Plain|MasterCard* Visa|Art* Bare|art:art.png"},
        {saved("FR", 2, "VI", 11, "AnyVisa"), "||MasterCard Visa*|AnyVisa*|colour"},
        {saved("EG", 2, "XX", 8, "Other"), "EG|Nile|MasterCard Visa||colour"},
        {{}, "||MasterCard Visa||colour"},
    };
    for (const auto& [card, expected] : cases) {
        BankCardChoices form = makeChoices();
        form.preselect(card);
        EXPECT_EQ(shown(form), QString::fromUtf8(expected));
        EXPECT_FALSE(form.isComplete()) << "None of them has a card type";
    }
}

TEST(CardExpiry, KeepsTheServersDigitsAndFindsItsRows)
{
    // The month keeps the digits it came with, "03" or "1", while the day is sent as 1. Rows count
    // from zero: March is row 2, and with 2025 as the first year 2027 is row 2 and 2045 is row 20.
    // The year 2023 lies before the first row and gives -1, though the date is still sent.
    const std::vector<std::tuple<QString, QString, int, int>> cases{
        {u"2027-03-31"_s, u"2027-03-1"_s, 2, 2},
        {u"2045-12-1"_s, u"2045-12-1"_s, 11, 20},
        {u"2023-1-01"_s, u"2023-1-1"_s, 0, -1},
        {u"soon"_s, {}, -1, -1},
        {{}, {}, -1, -1},
    };
    for (const auto& [stored, sent, monthRow, yearRow] : cases) {
        const CardExpiry expiry{MyCardListItem::of({.expiry = stored}).expiry};
        const auto columns = expiry.columns(2025);
        EXPECT_EQ(expiry.isSet() ? expiry.wireForm() : QString(), sent);
        EXPECT_EQ(std::pair(columns[0].selected, columns[1].selected), std::pair(monthRow, yearRow));
    }
}

} // namespace
