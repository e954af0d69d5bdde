/*
 * Lists offers and airport lounges in pages, and shows one of either in full. The list handlers
 * filter the whole collection, and listOffers also sorts it, before page() cuts out the part asked
 * for and turns just those items into JSON. The handlers for a single item look it up by the
 * number in the path and add the details to the fields shared with the lists. Nothing here changes
 * the World. The picture, brochure and merchant addresses built here must fit the patterns of the
 * media and page routes.
 */
#include "standin/Samples.h"
#include "standin/data/Lounges.h"
#include "standin/routes/Routes.h"

#include <QJsonArray>

#include <cmath>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

/// The page that the query asks for, with the address of the next.
template <typename Item, typename Summarize>
Reply page(const Request& request, const QList<Item>& items, Summarize summarize)
{
    // A missing, unreadable or negative page number becomes page 1.
    const qsizetype number = std::max(1, request.query.queryItemValue(u"page"_s).toInt());
    // With a page size of 10, page 3 would start at index 20.
    const qsizetype first = (number - 1) * sample::pageSize;
    // Page 1 exists even when there are no items, so a search without results is an ordinary reply
    // with a count of 0. Later pages must have at least one item.
    if (number > 1 && first >= items.size())
        return Reply::notFound();

    QJsonArray results;
    for (const Item& item : items.mid(first, sample::pageSize))
        results.append(summarize(item));
    // Only the page number goes into the new query. The filters of the lists are part of the path
    // and so carry over.
    const QString next = request.origin() + request.path + u"?page=%1"_s.arg(number + 1);
    // The next address is null on the last page: with 25 items and a page size of 10, page 3 has
    // 20 + 5 = 25, which is not below the count.
    return Reply::json(QJsonObject{{u"count"_s, items.size()},
                                   {u"next"_s, first + results.size() < items.size() ? next : QJsonValue()},
                                   {u"results"_s, results}});
}

// The line break between the texts keeps a search from matching the end of one and the start of
// the next. An empty search is found in any text, so it filters nothing.
bool mentions(const QStringList& texts, const QString& search)
{
    return texts.join(u'\n').contains(search.trimmed(), Qt::CaseInsensitive);
}

// The numbers start at 1 and must stay within the 1 to 3 that the media routes accept. The folder
// ".../offers/7" gives "7/1.png" and "7/1-thumb.png".
QJsonArray imageSet(const QString& folder, int count)
{
    QJsonArray images;
    for (int i = 1; i <= count; ++i) {
        images.append(QJsonObject{{u"image_file"_s, folder + u"/%1.png"_s.arg(i)},
                                  {u"thumb_file"_s, folder + u"/%1-thumb.png"_s.arg(i)}});
    }
    return images;
}

QJsonObject merchantRecord(const Offer& offer, const QString& origin)
{
    const QString logo = origin + u"/media/logos/%1.png"_s.arg(offer.id);
    return {{u"name"_s, offer.merchant},
            {u"logo_thumb"_s, offer.kind == Offer::Kind::Bare ? QString() : logo}};
}

// The distance is rounded to one decimal: 3.14 becomes 31.4, then 31, then 3.1. Sorting has used
// the exact value before this. An offer whose bank is not in the catalog gets null.
QJsonObject offerSummary(const Offer& offer, double distance, const Call& call)
{
    const Bank* bank = withId(call.world.catalog.banks, offer.bankId);
    return {{u"id"_s, offer.id},
            {u"name"_s, offer.title},
            {u"merchant"_s, merchantRecord(offer, call.request.origin())},
            {u"distance"_s, std::round(distance * 10) / 10},
            {u"bank"_s, bank ? QJsonObject{{u"name"_s, bank->name}} : QJsonValue()},
            {u"featured_offer_indicator"_s, offer.featured}};
}

/// Featured offers first, then the nearest. Without a position every distance is 0.
Reply listOffers(const Call& call)
{
    const auto category = Category(call.number(1));
    const QString country = call.text(2);
    // The groups for the cards and the search are optional and empty when left out. No cards means
    // no filter by card, not an empty result.
    const QStringList cards = call.text(3).split(u',', Qt::SkipEmptyParts);
    // Text that is no number reads as 0. Only when both values are 0 is the position taken as
    // unknown.
    const Position user{call.text(4).toDouble(), call.text(5).toDouble()};
    const QString search = call.text(6);
    // Ids are compared as whole texts, so "12" does not match product 123.
    const auto isHeld = [&](int productId) { return cards.contains(QString::number(productId)); };

    using Found = std::pair<const Offer*, double>;
    QList<Found> found;
    // The constant view keeps the loop from detaching the shared list. The pointers gathered here
    // point into that list, so it must not change before the reply is built.
    for (const Offer& offer : std::as_const(call.world.offers)) {
        if (offer.category == category && offer.country == country
            && (cards.isEmpty() || std::ranges::any_of(offer.productIds, isHeld))
            && mentions({offer.merchant, offer.title}, search))
            found.append(
                {&offer, user.latitude == 0 && user.longitude == 0 ? 0 : user.kilometersTo(offer.position)});
    }
    // False sorts before true, so the negation puts featured offers first: one at 9 km has the key
    // (false, 9) and precedes a plain one at 1 km with (true, 1). The stable sort leaves ties in
    // their listed order, which decides the order when all distances are 0.
    std::ranges::stable_sort(found, {},
                             [](const Found& f) { return std::pair(!f.first->featured, f.second); });
    return page(call.request, found, [&](const Found& f) { return offerSummary(*f.first, f.second, call); });
}

/// What only some offers have: the ways to redeem, the terms, the dates and the exact place.
QJsonObject offerParticulars(const Offer& offer, const QString& origin)
{
    // Spreads the optional fields over the offers by id. With n = 3 the ids 1, 4 and 7 have the
    // text and the others an empty one. Offer 1 has every field and offer 2 none of these, which
    // makes both handy for trying the extremes.
    const auto everyNth = [&](int n, const QString& text) {
        return (offer.id - 1) % n == 0 ? text : QString();
    };
    // The dates follow the current year, from its first day to the end of June in the next, so the
    // offers do not run out as time passes.
    const int year = QDate::currentDate().year();
    // Longitude comes first, as GeoJSON wants it for a point.
    const QJsonArray coordinates{offer.position.longitude, offer.position.latitude};
    return {
        {u"offer_description"_s, offer.description},
        {u"redemption_code"_s, everyNth(2, offer.code())},
        {u"redemption_url"_s, origin + u"/merchants/%1/"_s.arg(offer.id)},
        {u"redemption_email"_s, everyNth(3, u"hello@example.com"_s)},
        {u"redemption_telephone"_s, everyNth(2, u"+97145550100"_s)},
        {u"legal_country_exclusions"_s, everyNth(4, u"Valid only in the country in which it is listed."_s)},
        {u"merchant_terms"_s, u"Not valid on public holidays or together with any other promotion."_s},
        {u"card_terms"_s, everyNth(2, u"The whole bill must be settled with an eligible card."_s)},
        {u"validity_from_date"_s, u"%1-01-01T00:00:00Z"_s.arg(year)},
        {u"validity_to_date"_s, u"%1-06-30T23:59:59Z"_s.arg(year + 1)},
        {u"locality"_s, offer.district},
        {u"coordinates"_s, QJsonObject{{u"type"_s, u"Point"_s}, {u"coordinates"_s, coordinates}}},
    };
}

// Fills the same keys as offerParticulars() except "coordinates", which is left out altogether.
// The description falls back to the title, and the other texts are empty or a lone mark.
QJsonObject noParticulars(const Offer& offer)
{
    QJsonObject record{{u"offer_description"_s, offer.title},
                       {u"legal_country_exclusions"_s, u"."_s},
                       {u"locality"_s, u"-"_s}};
    for (const QStringView field :
         {u"redemption_code", u"redemption_url", u"redemption_email", u"redemption_telephone",
          u"merchant_terms", u"card_terms", u"validity_from_date", u"validity_to_date"})
        record[field] = QString();
    return record;
}

// Each product id of an offer must be in the catalog, because the result of the lookup is used
// without a check.
QJsonArray cardSet(const Offer& offer, const Catalog& catalog, const QString& origin)
{
    QJsonArray cards;
    for (const int id : offer.productIds)
        cards.append(
            QJsonObject{{u"card_type"_s, productRecord(*withId(catalog.products, id), catalog, origin)}});
    return cards;
}

Reply showOffer(const Call& call)
{
    const Offer* offer = withId(call.world.offers, call.number(1));
    if (!offer)
        return Reply::notFound();
    const QString origin = call.request.origin();
    const QString media = origin + u"/media/offers/%1"_s.arg(offer->id);
    const bool isDocument = offer->kind == Offer::Kind::Document;

    // Chooses the fields that depend on the kind of offer; the ones below are set for every kind.
    QJsonObject record =
        offer->kind == Offer::Kind::Bare ? noParticulars(*offer) : offerParticulars(*offer, origin);
    record[u"id"] = offer->id;
    record[u"offer_short_description"] = offer->title;
    record[u"merchant"] = merchantRecord(*offer, origin);
    record[u"pdf_only"] = isDocument;
    // The brochure lies beside the folder of pictures: ".../offers/7.pdf" next to
    // ".../offers/7/1.png".
    record[u"pdf_file"] = isDocument ? media + u".pdf"_s : QString();
    record[u"image_set"] = imageSet(media, offer->pictureCount());
    record[u"sublocality"] = offer->street;
    record[u"city"] = offer->city;
    record[u"card_set"] = cardSet(*offer, call.world.catalog, origin);
    return Reply::json(record);
}

QJsonObject loungeSummary(const Lounge& lounge, const QString& origin)
{
    return {{u"id"_s, lounge.id},
            {u"lounge_name"_s, lounge.name},
            {u"airport_name"_s, lounge.airport},
            {u"airport_code"_s, lounge.airportCode},
            {u"terminal"_s, orNull(lounge.terminal)},
            {u"image_set"_s, imageSet(origin + u"/media/lounges/%1"_s.arg(lounge.id), lounge.pictureCount)}};
}

Reply listLounges(const Call& call)
{
    // A copy, since removeIf() takes items out of the list it is called on.
    QList<Lounge> found = lounges();
    found.removeIf([&](const Lounge& lounge) {
        return lounge.country != call.text(1)
            || !mentions({lounge.name, lounge.airport, lounge.airportCode}, call.text(2));
    });
    return page(call.request, found,
                [&](const Lounge& lounge) { return loungeSummary(lounge, call.request.origin()); });
}

Reply showLounge(const Call& call)
{
    const Lounge* lounge = withId(lounges(), call.number(1));
    if (!lounge)
        return Reply::notFound();
    QJsonArray facilities;
    for (const auto& [code, name] : lounge->facilities()) {
        const QJsonObject type{{u"code"_s, QString::fromUtf8(code)}, {u"name"_s, QString::fromUtf8(name)}};
        facilities.append(QJsonObject{{u"facility_type"_s, type}});
    }
    // Starts from the same summary as the list, so the two cannot disagree on the shared fields.
    QJsonObject record = loungeSummary(*lounge, call.request.origin());
    record[u"facility_set"] = facilities;
    record[u"location"] = lounge->location;
    // Lounges with an odd id have a remark, and those with an even id just a full stop, so both
    // cases can be tried.
    record[u"additional"] = lounge->id % 2 ? u"Children under six enter free with an adult."_s : u"."_s;
    record[u"conditions"] = lounge->id == sample::bareLounge
        ? QString()
        : u"Stay up to four hours before departure. Show your card and boarding pass at the desk."_s;
    return Reply::json(record);
}

} // namespace

// The handlers read the groups by number. In the first pattern they are category, country, cards,
// latitude, longitude and search, and the (?:...) groups do not count; a new capturing group would
// shift those after it. Patterns meet the path while it is still encoded, so a search may hold a
// slash written as %2F. The lists are open to anyone, single items only to those signed in.
QList<Route> offerRoutes()
{
    return {
        {R"(GET /api/v1/offer/category/(\d+)/country/(\w\w)(?:/cards/([\d,]+))?)"
         R"(/lat/([-\d.e]+)/long/([-\d.e]+)/(?:search/([^/]*))?)",
         listOffers},
        {R"(GET /api/v1/offer/(\d+)/)", showOffer, Route::SignedIn},
        {R"(GET /api/v1/lounge/country/(\w\w)/(?:search/([^/]*))?)", listLounges},
        {R"(GET /api/v1/lounge/(\d+)/)", showLounge, Route::SignedIn},
    };
}

} // namespace standin
