/*
 * Connects the device's push service to the application. The constructor configures the service,
 * sets the badge, subscribes to the signals and then checks the authorisation, which leads to
 * registration. A token that arrives goes into Constants and on to the server through
 * PostDeviceId; a message is parsed, stored in NotificationStore and only then announced by
 * signals.
 */
#include "data/PushSetup.h"

#include "data/Constants.h"
#include "data/NotificationStore.h"
#include "data/PostDeviceId.h"
#include "data/Runtime.h"
#include "platform/Log.h"

using namespace Qt::StringLiterals;
using platform::Log;
using platform::PushService;

namespace tavolin {

namespace {

const platform::PushConfiguration CONFIGURATION{
    .channel = {.id = u"offers"_s,
                .name = u"Offers"_s,
                .description = u"Receieve Tavolin new offer notifications, and much more!"_s,
                .showsBadge = false},
    .showsInForeground = true,
};

void checkAuthorization()
{
    // Runs at the start and again on each authorizationChanged, so the user's answer to the
    // request comes back here and leads to the registration. In a state other than these two,
    // nothing is done.
    PushService& push = Runtime::push();
    if (push.authorization() == PushService::Authorization::Authorized)
        push.registerDevice();
    else if (push.authorization() == PushService::Authorization::NotDetermined)
        push.requestAuthorization();
}

void saveDeviceId(const QString& token)
{
    // The token is concealed before anything else, so that no later step can write it to the log
    // in clear. It must be in Constants before send(), which reads it from there.
    Log::conceal(token);
    Constants::deviceTokenOrRegistrationId = token;
    PostDeviceId::send();
}

} // namespace

PushSetup::PushSetup(QObject* parent)
    : QObject(parent)
{
    if (!Runtime::push().isSupported())
        return;
    Runtime::push().configure(CONFIGURATION);
    updateIconBadge();
    // The signals are connected before the authorisation is checked, since that check can set off
    // the very events they report.
    listen();
    checkAuthorization();
}

void PushSetup::initializeCore()
{
    if (Runtime::push().isSupported() && !Runtime::push().initializeCore())
        Log::write(u"Firebase did NOT initialize!"_s);
}

void PushSetup::updateIconBadge()
{
    // The number is not worked out here: whoever changes the count must set
    // Constants::notificationBadge first and then call this.
    if (Runtime::push().isSupported())
        Runtime::push().setBadge(Constants::notificationBadge);
}

void PushSetup::listen()
{
    const PushService* push = &Runtime::push();
    connect(push, &PushService::authorizationChanged, this, checkAuthorization);
    connect(push, &PushService::tokenReceived, this, saveDeviceId);
    connect(push, &PushService::notificationReceived, this, &PushSetup::notificationHandler);
    // One signal is passed straight on as the other, so screens need not know the push service.
    connect(push, &PushService::notificationSelected, this, &PushSetup::notificationSelected);
    connect(push, &PushService::registrationStarted, this,
            [] { Log::write(u"Push registration started"_s); });
    connect(push, &PushService::registrationFailed, this,
            [](const QString& reason) { Log::write(u"Push registration failed: "_s + reason); });
}

void PushSetup::notificationHandler(const QByteArray& json)
{
    // The form follows from the device the code runs on, not from the look of the message.
    const auto form = Runtime::device().isIos() ? PushPayload::Form::Ios : PushPayload::Form::Android;
    const auto payload = PushPayload::fromJson(json, form);
    if (!payload)
        return Log::write(u"Dropped a push message that could not be read"_s);

    // The signals wait for the stored row, so a listener that counts or lists notifications finds
    // the new one included. If storing fails, neither is sent.
    NotificationStore::add(*payload, this, [this] {
        emit updateNotificationBadge();
        emit notificationReceived();
    });
}

} // namespace tavolin
