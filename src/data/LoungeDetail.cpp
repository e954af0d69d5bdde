#include "data/LoungeDetail.h"

#include "data/DetailFields.h"

using namespace Qt::StringLiterals;

namespace tavolin {

LoungeFacility LoungeFacility::read(const JsonObject& json)
{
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
    const QString airport = airportCode.isEmpty() ? airportName : u"%1 (%2)"_s.arg(airportName, airportCode);
    return QStringList{loungeName, airport, terminal}.join(u'\n');
}

} // namespace tavolin
