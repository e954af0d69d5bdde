/*
 * Sends the device's registration to the API and logs the outcome. send waits for the startup
 * gate, and deviceRegistration then gathers the token, the platform and the notification switch
 * from Constants and the device.
 */
#include "data/PostDeviceId.h"

#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "platform/Log.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

QJsonObject deviceRegistration()
{
    const QString& token = Constants::deviceTokenOrRegistrationId;
    // While there is no token yet, registration_id goes out as JSON null and not as an empty text.
    return {
        {u"registration_id"_s, token.isEmpty() ? QJsonValue() : token},
        {u"cloud_message_type"_s, u"FCM"_s},
        {u"application_id"_s, Runtime::device().isIos() ? u"ios"_s : u"android"_s},
        {u"active"_s, Constants::settingsNotifications == 1},
    };
}

void logOutcome(const HttpReply& reply)
{
    platform::Log::write(reply.ok() ? u"Device ID saved"_s : u"Save IOError: "_s + reply.error);
}

} // namespace

void PostDeviceId::send()
{
    // The body is built inside the callback, so it holds the values in force when the gate opens,
    // not those at the time of the call.
    Runtime::startupGate().whenOpen([] {
        Api::post(u"/push-notifications/device/fcm/"_s, deviceRegistration(), Runtime::owner(), logOutcome);
    });
}

} // namespace tavolin
