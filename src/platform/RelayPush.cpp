/*
 * Receives messages over an event stream from a relay and presents them on the desktop.
 * `registerDevice` opens the stream, and `handleEvent` then turns its events into signals and, for
 * a notification, into a call to the desktop as well. The configuration is read when a message
 * arrives, so `configure` should come before `registerDevice`.
 */
#include "platform/RelayPush.h"

#include "platform/Callbacks.h"
#include "platform/Http.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

/// The title and body of a message in either of its forms.
QJsonObject alertOf(const QByteArray& payload)
{
    const QJsonDocument message = QJsonDocument::fromJson(payload);
    // One form holds the alert as an object under "aps". The other holds it under "data" as text
    // that is itself JSON and has to be parsed again. If neither fits, the result is empty, and
    // `showInSystem` shows nothing.
    if (const QJsonValue alert = message[u"aps"][u"alert"]; alert.isObject())
        return alert.toObject();
    return QJsonDocument::fromJson(message[u"data"][u"notification"].toString().toUtf8()).object();
}

} // namespace

RelayPush::RelayPush(QString relayUrl, Device& device, std::chrono::milliseconds firstPause)
    : _relayUrl(std::move(relayUrl))
    , _device(device)
    , _firstPause(firstPause)
{
}

bool RelayPush::initializeCore()
{
    // Building the address also reads the installation id, or creates it on the first run.
    return isWebAddress(streamUrl());
}

void RelayPush::configure(const PushConfiguration& configuration)
{
    _configuration = configuration;
}

void RelayPush::requestAuthorization()
{
    callLater(this, [this] {
        // The state changes in the deferred step, so `authorization` still gives the old value
        // right after the call. A repeated request sends no signal.
        if (std::exchange(_authorization, Authorization::Authorized) != Authorization::Authorized)
            emit authorizationChanged();
    });
}

void RelayPush::registerDevice()
{
    // The stream mends itself, so one serves for the whole run and a repeated registration does
    // nothing.
    if (_stream)
        return;
    callLater(this, [this] { emit registrationStarted(); });
    _stream.emplace(streamUrl(), _firstPause);
    // The stream has already begun its request, but its signals come from the event loop, so none
    // is missed by connecting now.
    connect(&*_stream, &EventStream::eventReceived, this, &RelayPush::handleEvent);
    const auto reportFailure = [this] {
        if (_token.isEmpty())
            emit registrationFailed(u"the relay gave no token"_s);
    };
    // Only the first interruption can report a failure, and only if no token has come by then. The
    // stream keeps trying, and a token that arrives later is still announced.
    connect(&*_stream, &EventStream::interrupted, this, reportFailure, Qt::SingleShotConnection);
}

// Later, so that start-up does not wait for the bus.
void RelayPush::setBadge(int count)
{
    callLater(this, [this, count] { desktop().setBadge(count); });
}

QUrl RelayPush::streamUrl()
{
    return QUrl(_relayUrl + u"/stream?device="_s + _device.installationId());
}

DesktopNotifications& RelayPush::desktop()
{
    // The object is made on first use and connected in the same step, so each tap is passed on
    // once.
    if (!_desktop)
        connect(&_desktop.emplace(), &DesktopNotifications::selected, this,
                &PushService::notificationSelected);
    return *_desktop;
}

void RelayPush::handleEvent(const QByteArray& type, const QByteArray& data)
{
    // A relay may send the same token again after a reconnection, and that causes no second
    // signal.
    if (type == "token" && data != _token.toUtf8()) {
        _token = QString::fromUtf8(data);
        emit tokenReceived(_token);
    } else if (type == "notification") {
        showInSystem(data);
        emit notificationReceived(data);
    }
}

void RelayPush::showInSystem(const QByteArray& payload)
{
    const bool isInForeground = QGuiApplication::applicationState() == Qt::ApplicationActive;
    const QJsonObject alert = alertOf(payload);
    // With the application active and `showsInForeground` off, nothing is shown, yet `handleEvent`
    // still emits the payload.
    if (!alert.isEmpty() && (_configuration.showsInForeground || !isInForeground))
        desktop().show(alert[u"title"].toString(), alert[u"body"].toString(), _configuration.channel.id);
}

} // namespace platform
