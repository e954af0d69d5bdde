/*
 * Reads one offer in full from the server's JSON. OfferDetail::fromJson parses the body and takes
 * the plain fields by key; the local helpers handle the dates, the address and the position, and
 * EligibleCard::read handles each card. Missing nested objects are replaced by empty ones, so only
 * a body that is no JSON object makes the whole reading fail.
 */
#include "data/OfferDetail.h"

#include "data/DetailFields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

QDate readDay(const JsonObject& json, QStringView key)
{
    // "2024-11-25T20:00:00Z" is cut at the "T" and becomes "2024/11/25". As the time is dropped
    // before parsing, no zone conversion can move the day. An absent or malformed text gives an
    // invalid date.
    return QDate::fromString(json.text(key).section(u'T', 0, 0).replace(u'-', u'/'), u"yyyy/M/d");
}

QStringList readAddress(const JsonObject& json)
{
    QStringList lines{json.text(u"sublocality"), json.text(u"locality"), json.text(u"city")};
    // The server may send "-" for a part it does not have. What remains is between zero and three
    // lines, from the narrowest area to the city.
    lines.removeIf([](const QString& line) { return line.isEmpty() || line == u"-"; });
    return lines;
}

/// A GeoJSON point has its longitude first.
QGeoCoordinate readPosition(const JsonObject& json)
{
    // The outer "coordinates" is the point itself, and the inner one is its pair of numbers. A
    // missing level ends in an empty array, whose elements are undefined.
    const QJsonArray point = json.value(u"coordinates")[u"coordinates"].toArray();
    // Naming the two elements lets JsonObject::number read them like other fields: [58.4, 23.6]
    // becomes latitude 23.6 and longitude 58.4.
    const JsonObject named(QJsonObject{{u"longitude"_s, point.at(0)}, {u"latitude"_s, point.at(1)}});
    // NaN for a missing number makes the coordinate invalid; 0 would be a real place.
    return {named.number(u"latitude").value_or(qQNaN()), named.number(u"longitude").value_or(qQNaN())};
}

} // namespace

EligibleCard EligibleCard::read(const JsonObject& json)
{
    // Name and provider belong to the card type, and the picture to the bank one level further
    // down.
    const JsonObject type = json.object(u"card_type").value_or(JsonObject());
    return {
        .name = type.text(u"name"),
        .provider = type.text(u"provider"),
        .bankImage = type.object(u"bank").value_or(JsonObject()).webAddress(u"image").toString(),
    };
}

std::optional<OfferDetail> OfferDetail::fromJson(const QByteArray& body)
{
    const auto json = JsonObject::parse(body);
    if (!json)
        return std::nullopt;
    const JsonObject merchant = json->object(u"merchant").value_or(JsonObject());
    return OfferDetail{
        .pdfOnly = json->flag(u"pdf_only").value_or(false),
        .pdfFile = json->webAddress(u"pdf_file"),
        .imageSet = readImageSet(*json),
        .shortDescription = json->text(u"offer_short_description"),
        .description = json->text(u"offer_description"),
        .merchantName = merchant.text(u"name"),
        .merchantLogo = merchant.webAddress(u"logo_thumb").toString(),
        .countryExclusions = readTerms(*json, u"legal_country_exclusions"),
        .merchantTerms = readTerms(*json, u"merchant_terms"),
        .redemptionCode = json->text(u"redemption_code"),
        .redemptionUrl = json->text(u"redemption_url"),
        .redemptionEmail = json->text(u"redemption_email"),
        .redemptionTelephone = json->text(u"redemption_telephone"),
        .validFrom = readDay(*json, u"validity_from_date"),
        .validTo = readDay(*json, u"validity_to_date"),
        .addressLines = readAddress(*json),
        .position = readPosition(*json),
        .cardSet = readEach<EligibleCard>(json->objects(u"card_set").value_or(QList<JsonObject>())),
        .cardTerms = json->text(u"card_terms"),
    };
}

QString OfferDetail::cardNames() const
{
    QStringList names;
    for (const EligibleCard& card : cardSet) {
        // Without this check a nameless card would leave a gap such as "Gold, , Platinum".
        if (!card.name.isEmpty())
            names << card.name;
    }
    return names.join(u", ");
}

} // namespace tavolin
