/*
 * Turns the selected category into the address of its list, and the pages that come back into
 * rows. `listURL` stores in `Constants::isLounge` which kind of list it addressed, and
 * `getDataItems` reads that flag to choose how to read the results. An address therefore has to be
 * made before its page is converted.
 */
#include "screens/offers/CategoryRules.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/LoungeDetail.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "utils/ContentArt.h"
#include "utils/Decimal.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

constexpr std::array LOUNGE_ACCESS_IDS{4, 11, 16, 8, 13, 6, 12, 2, 17, 20, 18, 22, 21};
constexpr double MILES_PER_KILOMETER = 0.621371;

// A parent card goes before its own card. Card 30 with parent 11 and card 7 without one give
// "/cards/11,30,7". A parent shared by two cards appears twice, and a missing card id is written
// as 0.
QString cardPart()
{
    if (!userHasCards())
        return {};
    QStringList ids;
    for (const MyCardRecord& card : *Constants::myCardsData) {
        if (const int parent = card.cardParentCard.value_or(0))
            ids << QString::number(parent);
        ids << QString::number(card.cardId.value_or(0));
    }
    return u"/cards/"_s + ids.join(u',');
}

// Without a position both numbers are 0, so the path keeps its shape.
QString locationPart()
{
    if (!Constants::hasUserLocation())
        return u"/lat/0/long/0/"_s;
    return u"/lat/%1/long/%2/"_s.arg(shortestDecimal(Constants::userLocationLat),
                                     shortestDecimal(Constants::userLocationLong));
}

// For "Dine" and the country "GB", signed out and without a position, the path is
// "/offer/category/5/country/GB/lat/0/long/0/". For "Lounges" it is "/lounge/country/GB/". A
// search puts its ending after the last slash.
QUrl listURL(const QString& ending)
{
    const auto* category = std::ranges::find(CATEGORIES, Constants::selectedCat, &Category::label);
    const bool isKnown = category != CATEGORIES.end();
    // Set before the early return, so the flag matches the selection even when the address is
    // empty. An unknown category counts as offers.
    Constants::isLounge = isKnown && !category->number;
    if (!isKnown || Constants::defaultCountryCode.isEmpty())
        return {};

    const QString country = u"/country/"_s + Api::encoded(Constants::defaultCountryCode);
    if (!category->number)
        return Api::url(u"/lounge"_s + country + u'/' + ending);
    return Api::url(u"/offer/category/%1"_s.arg(*category->number) + country + cardPart() + locationPart()
                    + ending);
}

// A card also counts through its parent, whatever its own id.
bool opensLounges(const MyCardRecord& card)
{
    return std::ranges::any_of(LOUNGE_ACCESS_IDS,
                               [&](int id) { return card.cardId == id || card.cardParentCard == id; });
}

// Lounges stay visible while nobody is signed in or the cards are not loaded. A list that is
// loaded but empty hides them.
bool maySeeLounges()
{
    return !Constants::loggedIn || !Constants::myCardsData
        || std::ranges::any_of(*Constants::myCardsData, opensLounges);
}

/// Miles are cut, not rounded, to one decimal.
std::optional<double> inUsersUnit(std::optional<double> kilometers)
{
    if (!kilometers || Constants::settingsDistanceUnit == u"km")
        return kilometers;
    // 3 km are 1.864 miles; times 10 that is 18.64, cut to 18, which gives 1.8 where rounding
    // would give 1.9.
    return std::trunc(*kilometers * MILES_PER_KILOMETER * 10) / 10;
}

CategoryListItem rowOf(const OfferSummary& offer)
{
    return {.id = offer.id,
            .text = offer.merchantName,
            .icon = pictureOr(offer.logoThumb, TavolinMobileThemeIcons::noOfferTexture),
            .offertitle = offer.name,
            .distance = inUsersUnit(offer.distance),
            .bank = offer.bankName,
            .featured = offer.isFeatured};
}

// Distance, bank and the featured mark keep their defaults, and the title holds the airport and,
// on a second line, the terminal.
CategoryListItem rowOf(const LoungeSummary& lounge)
{

    return {.id = lounge.id,
            .text = lounge.loungeName,
            .icon = pictureOr(lounge.thumbFile, TavolinMobileThemeIcons::noLoungeTexture),
            .offertitle = airportLine(lounge.airportName, lounge.airportCode) + u" \n"_s + lounge.terminal};
}

} // namespace

bool userHasCards()
{
    return Constants::loggedIn && Constants::myCardsData && !Constants::myCardsData->isEmpty();
}

QUrl getURL()
{
    return listURL({});
}

QUrl getSearchURL(const QString& text)
{
    return listURL(u"search/"_s + Api::encoded(text));
}

QList<CategoryListItem> getDataItems(const ResultPage& page)
{
    // The page is dropped as a whole here, so the feed sees a first page without rows and not a
    // failure.
    if (Constants::isLounge && !maySeeLounges())
        return {};
    QList<CategoryListItem> rows;
    for (const JsonObject& result : page.results)
        rows << (Constants::isLounge ? rowOf(LoungeSummary::read(result))
                                     : rowOf(OfferSummary::read(result)));
    return rows;
}

} // namespace tavolin
