/*
 * Reads a push message of either platform into a PushPayload. In the iOS form the alert lies
 * inside "aps" and the other fields at the top level; in the Android form the fields lie in
 * "data", whose "notification" is itself a JSON text. fromJson finds the two parts and read joins
 * them.
 */
#include "data/PushPayload.h"

#include "data/JsonObject.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

bool isUserSpecific(const QJsonValue& mark, PushPayload::Form form)
{
    // The Android form has only texts, so there some of them must mean no.
    static const QStringList DENIALS{u"0"_s, u"false"_s, u"null"_s};
    if (form == PushPayload::Form::Android && DENIALS.contains(mark.toString(), Qt::CaseInsensitive))
        return false;
    // Each accessor gives its default for a value of another type, so one test at most can hold:
    // true, 1 and "yes" count as yes; false, 0, null and an empty text as no.
    return mark.toBool() || mark.toDouble() != 0 || !mark.toString().isEmpty();
}

PushPayload read(const JsonObject& fields, const JsonObject& alert, PushPayload::Form form)
{
    return {
        .notificationId = fields.text(u"notification_id"),
        .title = alert.text(u"title"),
        .body = alert.text(u"body"),
        .offerId = fields.text(u"offer_id"),
        .imageUrl = fields.text(u"image_url"),
        .isUserSpecific = isUserSpecific(fields.value(u"user_specific"), form),
    };
}

} // namespace

std::optional<PushPayload> PushPayload::fromJson(const QByteArray& json, Form form)
{
    const JsonObject message = JsonObject::parse(json).value_or(JsonObject());
    if (form == Form::Ios) {
        const auto aps = message.object(u"aps");
        // An "aps" without an alert object still gives a payload, with null title and body; only a
        // missing "aps" drops the message.
        return aps ? std::optional(read(message, aps->object(u"alert").value_or(JsonObject()), form))
                   : std::nullopt;
    }

    const JsonObject data = message.object(u"data").value_or(JsonObject());
    // The alert needs a second parse. Without "data" or "notification" the text is empty and does
    // not parse, so the message is dropped.
    const auto alert = JsonObject::parse(data.text(u"notification").toUtf8());
    return alert ? std::optional(read(data, *alert, form)) : std::nullopt;
}

} // namespace tavolin
