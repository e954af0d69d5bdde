/*
 * Reads the pages of the offer and lounge lists. ResultPage::fromJson takes the link to the next
 * page and leaves the elements as raw JSON, because it serves both lists; OfferSummary::read or
 * LoungeSummary::read then turns an element into the few fields that a row needs.
 */
#include "data/ResultPage.h"

namespace tavolin {

namespace {

std::optional<double> readDistance(const QJsonValue& distance)
{
    // An explicit null counts as a distance of 0, while an undefined value or a text means that
    // there is no distance.
    if (distance.isNull() || distance.isDouble())
        return distance.toDouble(0);
    return std::nullopt;
}

} // namespace

std::optional<ResultPage> ResultPage::fromJson(const QByteArray& body)
{
    // A body that does not parse ends like one without "results": both give nothing. An empty list
    // of results is still a valid page.
    const JsonObject json = JsonObject::parse(body).value_or(JsonObject());
    const auto results = json.objects(u"results");
    if (!results)
        return std::nullopt;
    return ResultPage{.next = json.webAddress(u"next"), .results = *results};
}

OfferSummary OfferSummary::read(const JsonObject& json)
{
    // The merchant may be missing; the empty object then leaves its name and logo empty.
    const JsonObject merchant = json.object(u"merchant").value_or(JsonObject());
    return {.id = json.integer(u"id").value_or(0),
            .name = json.text(u"name"),
            .merchantName = merchant.text(u"name"),
            .logoThumb = merchant.webAddress(u"logo_thumb").toString(QUrl::FullyEncoded),
            .distance = readDistance(json.value(u"distance")),
            .bankName = json.object(u"bank").value_or(JsonObject()).text(u"name"),
            .isFeatured = json.flag(u"featured_offer_indicator").value_or(false)};
}

LoungeSummary LoungeSummary::read(const JsonObject& json)
{
    // value(0) gives an empty object when there are no pictures, where first() would need at least
    // one.
    const JsonObject picture = json.objects(u"image_set").value_or(QList<JsonObject>()).value(0);
    return {.id = json.integer(u"id").value_or(0),
            .loungeName = json.text(u"lounge_name"),
            .airportName = json.text(u"airport_name"),
            .airportCode = json.text(u"airport_code"),
            .terminal = json.text(u"terminal"),
            .thumbFile = picture.webAddress(u"thumb_file").toString(QUrl::FullyEncoded)};
}

} // namespace tavolin
