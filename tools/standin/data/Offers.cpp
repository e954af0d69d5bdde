/*
 * Builds the sample offers from the countries and the merchant tables, and can append generated
 * ones. For each country and category it walks the merchants: the rank in that list fixes
 * distance, district and cards, while the id, which runs on across the lists, varies street,
 * bearing, pictures and code. Nothing is random, so the same tables and catalogue give the same
 * offers. The catalogue must be filled first, because an offer copies the ids of its bank's
 * products.
 */
#include "standin/data/Offers.h"

#include "standin/Samples.h"
#include "standin/data/Merchants.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr const char* STREETS[] = {"Lantern Walk",   "Pearl Diver Street", "Acacia Avenue", "Spice Lane",
                                   "Harbour Parade", "Windtower Road",     "Palm Walk"};

/// The offers of a list spiral out from the city's centre, so that their order is the order of distance.
Offer makeOffer(int id, Category category, const Merchant& merchant, const Country& country, int rank)
{
    // In radians, about 137.5 degrees, which keeps neighbouring ids well apart in direction. Offer
    // 1 lies 0.4 km out and offer 2 lies 0.77 km out.
    constexpr double GOLDEN_ANGLE = 2.39996;
    const QString title = QString::fromUtf8(merchant.offer);
    return {
        .id = id,
        .category = category,
        .featured = rank == 0,
        .merchant = QString::fromUtf8(merchant.name),
        .icon = QString::fromUtf8(merchant.icon),
        .title = title,
        .description = u"%1 Pay with an eligible card and mention Tavolin to enjoy this offer."_s.arg(
            QString::fromUtf8(merchant.about)),
        .country = country.code,
        .street =
            u"%1 %2"_s.arg(id * 7 % 60 + 5).arg(QString::fromUtf8(STREETS[(id - 1) % std::size(STREETS)])),
        .district = country.districts[rank % country.districts.size()],
        .city = country.city,
        .position = country.center.moved(0.4 + 0.37 * rank, GOLDEN_ANGLE * id),
    };
}

QList<int> productsOf(const Catalog& catalog, int bankId)
{
    QList<int> ids;
    for (const Product& product : catalog.products) {
        if (product.bankId == bankId)
            ids.append(product.id);
    }
    return ids;
}

/// Gives the offers of a list in turn to the country's bank, a second bank, whole networks and special cards.
void assignCards(Offer& offer, const Catalog& catalog, const Country& country, int rank)
{
    // Compares addresses, so the caller must pass an element of countries() itself and not a copy.
    const bool atHome = &country == &countries().first();
    if (rank % 10 == 7) {
        offer.productIds = {sample::tavolinCard, 902};
    } else if (rank % 10 == 9) {
        offer.productIds = {12};
    } else if (rank % 5 == 2) {
        // Rank 7 would match here too but was taken above, which leaves ranks 2, 12 and 22. As no
        // bank is set, bankId stays 0.
        offer.productIds = {1, 2, 5, 8};
    } else if (rank % 10 == 5) {
        offer.productIds = {8, 2, 4};
    } else {
        offer.bankId = atHome && rank % 5 == 3 ? 2 : country.bankId;
        offer.productIds = productsOf(catalog, offer.bankId);
    }
}

} // namespace

int Offer::pictureCount() const
{
    // Ids 1, 2, 3 and 4 give 3, 2, 1 and 3 pictures.
    return kind == Kind::Ordinary ? 3 - (id - 1) % 3 : 0;
}

QString Offer::code() const
{
    // Offer 2, The Copper Pot, gives COPPER26; the number stays between 24 and 93.
    return merchant.toUpper().remove(u"THE "_s).section(u' ', 0, 0) + QString::number(24 + id % 70);
}

QList<Offer> sampleOffers(const Catalog& catalog)
{
    using enum Category;
    QList<Offer> offers;
    for (const Country& country : countries()) {
        for (const Category category : {Dine, Travel, Lifestyle, Retail, Insurance, Other}) {
            const auto all = merchants(category);
            // The first country gets 74 offers and each of the other three 37, so the ids run from
            // 1 to 185.
            const int step = &country == &countries().first() ? 1 : 2;
            for (int rank = 0; rank * step < std::ssize(all); ++rank) {
                offers.append(makeOffer(int(offers.size()) + 1, category, all[rank * step], country, rank));
                assignCards(offers.last(), catalog, country, rank);
            }
        }
    }
    // withId gives null for an unknown id, so both sample ids must lie among those just numbered.
    withId(offers, sample::pdfOffer)->kind = Offer::Kind::Document;
    withId(offers, sample::bareOffer)->kind = Offer::Kind::Bare;
    return offers;
}

void addBulkOffers(QList<Offer>& offers, int count)
{
    const auto all = merchants(Category::Dine);
    for (int i = 0; i < count; ++i) {
        // Counts on from the last offer, so the list must not be empty.
        const int id = offers.last().id + 1;
        // The id also serves as the rank, so after the 185 samples the first new offer lies 0.4 +
        // 0.37 * 186 = 69.22 km out, beyond them, and is not featured.
        Offer offer = makeOffer(id, Category::Dine, all[id % all.size()], countries().first(), id);
        offer.merchant += u" %1"_s.arg(id);
        offer.bankId = sample::duneBank;
        offer.productIds = {sample::duneGold, sample::dunePlatinum};
        offers.append(offer);
    }
}

} // namespace standin
