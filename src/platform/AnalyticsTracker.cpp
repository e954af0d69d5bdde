/*
 * Turns screen views and events into form-encoded hits and posts them through a queue. Both
 * senders go through enqueue(), which adds the common fields. The hit being sent stays first in
 * the queue until its reply comes, and that reply starts the next one.
 */
#include "platform/AnalyticsTracker.h"

#include "platform/Http.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace platform {

AnalyticsTracker::AnalyticsTracker(const QString& serviceUrl, QString property, Device& device)
    : _url(serviceUrl + u"/collect"_s)
    , _property(std::move(property))
    , _device(device)
{
}

void AnalyticsTracker::sendScreenView(const QString& screenName)
{
    // Set before enqueue(), which reads it for this hit too.
    _screenName = screenName;
    enqueue({{"t", u"screenview"_s}});
}

void AnalyticsTracker::sendEvent(const Event& event)
{
    Fields fields{{"t", u"event"_s}, {"ec", event.category}, {"ea", event.action}};
    if (event.label)
        fields.emplace_back("el", *event.label);
    if (event.value)
        fields.emplace_back("ev", QString::number(*event.value));
    enqueue(fields);
}

void AnalyticsTracker::enqueue(const Fields& fields)
{
    if (!isSupported())
        return;

    Fields common{{"v", u"1"_s},
                  {"tid", _property},
                  {"cid", _device.installationId()},
                  {"an", QCoreApplication::applicationName()},
                  {"av", _device.applicationVersion()}};
    if (!_screenName.isEmpty())
        common.emplace_back("cd", _screenName);

    QByteArrayList pairs;
    // Encoding keeps a value from splitting the pair: "a&b" is sent as a%26b.
    for (const auto& [name, value] : common + fields)
        pairs.append(name + '=' + QUrl::toPercentEncoding(value));
    _hits.append(pairs.join('&'));
    // More than one means that a request is under way, and its reply will reach this hit.
    if (_hits.size() == 1)
        sendOldest();
}

void AnalyticsTracker::sendOldest()
{
    const HttpRequest request{.method = HttpMethod::Post,
                              .url = _url,
                              .headers = {{"Content-Type", u"application/x-www-form-urlencoded"_s}},
                              .body = _hits.first()};
    Http::send(request, this, [this](const HttpReply&) {
        // Whatever the reply says, the hit is dropped and not tried again.
        _hits.removeFirst();
        if (!_hits.isEmpty())
            sendOldest();
    });
}

} // namespace platform
