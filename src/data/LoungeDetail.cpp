/*
 * Turns the server's JSON for one lounge into a LoungeDetail and builds the texts that name it.
 * fromJson parses the body once and reads each field by its key, leaving pictures and terms to the
 * helpers of DetailFields and each facility to LoungeFacility::read. heading relies on airportLine
 * for its middle line.
 */
#include "data/LoungeDetail.h"

#include "data/DetailFields.h"

using namespace Qt::StringLiterals;

namespace tavolin {

LoungeFacility LoungeFacility::read(const JsonObject& json)
{
    // Name and code sit one level down, so an entry without a facility_type gives empty texts
    // instead of an error.
    const JsonObject type = json.object(u"facility_type").value_or(JsonObject());
    return {.name = type.text(u"name"), .code = type.text(u"code")};
}

std::optional<LoungeDetail> LoungeDetail::fromJson(const QByteArray& body)
{
    const auto json = JsonObject::parse(body);
    if (!json)
        return std::nullopt;
    return LoungeDetail{
        .imageSet = readImageSet(*json),
        .loungeName = json->text(u"lounge_name"),
        .airportName = json->text(u"airport_name"),
        .airportCode = json->text(u"airport_code"),
        .terminal = json->text(u"terminal"),
        .facilitySet = readEach<LoungeFacility>(json->objects(u"facility_set").value_or(QList<JsonObject>())),
        .location = json->text(u"location"),
        .additional = readTerms(*json, u"additional"),
        .conditions = readTerms(*json, u"conditions"),
    };
}

QString LoungeDetail::heading() const
{

    // The join keeps empty parts, so the heading has its three lines even when the terminal is
    // unknown.
    return QStringList{loungeName, airportLine(airportName, airportCode), terminal}.join(u'\n');
}

QString airportLine(const QString& name, const QString& code)
{
    // "Muscat" and "MCT" give "Muscat (MCT)". Both texts go in with one arg call, so a "%2" inside
    // a name is left alone.
    return code.isEmpty() ? name : u"%1 (%2)"_s.arg(name, code);
}

} // namespace tavolin
