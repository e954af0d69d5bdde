/*
 * Plays the smaller services that an application calls beside its main API: version, location,
 * geocoding, hit counting, a web form and push messages. A web form must send back the token from
 * issueCsrfToken(), which is made once with the World and is the same for every caller. Push
 * messages go through the World's relay: registerDevice() switches a device on or off,
 * listenForPush() hands over a listener, and sendPush() passes on a message.
 */
#include "standin/Samples.h"
#include "standin/routes/Form.h"
#include "standin/routes/Routes.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

Reply requiredVersion(const Call& call)
{
    return Reply::text(call.world.requiredVersion + u'\n');
}

// The answer is the same fixed place for every caller; the address of the request plays no part.
Reply locateAddress(const Call&)
{
    return Reply::json(QJsonObject{{u"latitude"_s, sample::latitude}, {u"longitude"_s, sample::longitude}});
}

QJsonObject component(const QString& type, const QString& shortName, const QString& longName)
{
    return {{u"types"_s, QJsonArray{type, u"political"_s}},
            {u"short_name"_s, shortName},
            {u"long_name"_s, longName}};
}

/// Names the nearest country that has offers, so that there is something to see wherever one tries it.
Reply geocode(const Call& call)
{
    // Fully decoded, because the comma may arrive as %2C and the split would then find one part
    // instead of two.
    const QStringList numbers =
        call.request.query.queryItemValue(u"latlng"_s, QUrl::FullyDecoded).split(u',');
    if (numbers.size() != 2)
        return Reply::refusal(400, u"Give latlng as two numbers."_s);
    const Position position{numbers[0].toDouble(), numbers[1].toDouble()};
    // Compares the countries by their distance from the position and copies the nearest. The list
    // must not be empty, as there is no least element then.
    const Country country =
        std::ranges::min(countries(), {}, [&](const Country& c) { return position.kilometersTo(c.center); });
    const QJsonArray components{component(u"locality"_s, country.city, country.city),
                                component(u"country"_s, country.code, countryName(country.code))};
    return Reply::json(
        QJsonObject{{u"status"_s, u"OK"_s},
                    {u"results"_s, QJsonArray{QJsonObject{{u"address_components"_s, components}}}}});
}

// Accepts the hit and drops it; the reply is a default one.
Reply takeHit(const Call&)
{
    return {};
}

Reply issueCsrfToken(const Call& call)
{
    return Reply::text(call.world.csrfToken);
}

Reply takeWebForm(const Call& call)
{
    // Comes before the form is read, so a wrong token is answered with 403 whatever the body
    // holds.
    if (call.request.header("X-CSRF-TOKEN") != call.world.csrfToken)
        return Reply::refusal(403, u"The X-CSRF-TOKEN header is missing or wrong."_s);
    Form form(call.request);
    form.text(u"message");
    // The choice is checked and used at once. Only the contact form needs a name and an address; a
    // reported offer needs just the message.
    if (form.choice(u"webform_id", {u"report_offer"_s, u"contact_mobile_app"_s}) == u"contact_mobile_app") {
        form.text(u"full_name");
        form.email(u"email");
    }
    return form.isValid() ? Reply::json(QJsonObject{{u"detail"_s, u"Thank you."_s}}) : form.errors();
}

Reply registerDevice(const Call& call)
{
    Form form(call.request);
    const QString token = form.text(u"registration_id");
    form.choice(u"cloud_message_type", {u"FCM"_s});
    form.choice(u"application_id", {u"ios"_s, u"android"_s});
    if (!form.isValid())
        return form.errors();
    // A missing "active", or one that is not a boolean, reads as false and switches the device
    // off.
    call.world.relay.setActive(token, form.value(u"active").toBool());
    return Reply::json(call.request.json(), 201);
}

Reply listenForPush(const Call& call)
{
    return call.world.relay.listen(call.request.query.queryItemValue(u"device"_s));
}

Reply sendPush(const Call& call)
{
    // The form serves only to insist on a JSON body. The relay gets that body as it came, and the
    // reply carries what send() returns.
    const Form form(call.request);
    if (!form.isValid())
        return form.errors();
    return Reply::json(QJsonObject{{u"devices"_s, call.world.relay.send(call.request.body)}});
}

} // namespace

QList<Route> serviceRoutes()
{
    return {
        {"GET /version-(?:ios|android)", requiredVersion},
        {"GET /check", locateAddress},
        {"GET /maps/api/geocode/json", geocode},
        {"POST /collect", takeHit},
        {"GET /rest/session/token", issueCsrfToken},
        {"POST /webform_rest/submit", takeWebForm},
        {"POST /api/v1/push-notifications/device/fcm/", registerDevice},
        {"GET /push/stream", listenForPush},
        {"POST /push/send", sendPush},
    };
}

} // namespace standin
