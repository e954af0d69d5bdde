/*
 * Reads server-sent events over one long GET after another. Each line that arrives adds to the
 * pending type and data or, when it is blank, sends them out as one event. The end of a reply,
 * whatever its cause, schedules the next `open`, and the pause between attempts returns to its
 * first value once an event with data is dispatched.
 */
#include "platform/EventStream.h"

#include <QNetworkReply>

#include <algorithm>

namespace platform {

namespace {

constexpr std::chrono::milliseconds LONGEST_PAUSE = std::chrono::minutes(1);

} // namespace

EventStream::EventStream(QUrl url, std::chrono::milliseconds firstPause)
    : _url(std::move(url))
    , _firstPause(firstPause)
    , _pause(firstPause)
{
    _network.setAutoDeleteReplies(true);
    open();
}

void EventStream::open()
{
    // Half an event from a broken connection must not run into the first one of the next.
    _type.clear();
    _dataLines.clear();

    QNetworkRequest request(_url);
    request.setRawHeader("Accept", "text/event-stream");
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    QNetworkReply* reply = _network.get(request);
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] { readLines(*reply); });
    connect(reply, &QNetworkReply::finished, this, &EventStream::reopenLater);
}

void EventStream::readLines(QNetworkReply& reply)
{
    // An error page is not parsed as events, but its end still leads to another attempt.
    if (reply.attribute(QNetworkRequest::HttpStatusCodeAttribute) != 200)
        return;
    // A line without its end stays in the reply until the rest arrives.
    while (reply.canReadLine()) {
        const QByteArray line = reply.readLine();
        readLine(line.chopped(line.endsWith("\r\n") ? 2 : 1));
    }
}

void EventStream::readLine(const QByteArray& line)
{
    // Just one space after the colon belongs to the syntax, so two spaces leave one in the value.
    const auto valueAfter = [&](qsizetype start) {
        return line.mid(line.mid(start, 1) == " " ? start + 1 : start);
    };
    if (line.isEmpty())
        dispatchEvent();
    else if (line.startsWith("event:"))
        _type = valueAfter(6);
    else if (line.startsWith("data:"))
        _dataLines.append(valueAfter(5));
}

void EventStream::dispatchEvent()
{
    const QByteArray type = std::exchange(_type, {});
    // A blank line without data before it discards the type and reports nothing.
    if (_dataLines.isEmpty())
        return;
    _pause = _firstPause;
    emit eventReceived(type, std::exchange(_dataLines, {}).join('\n'));
}

void EventStream::reopenLater()
{
    QTimer::singleShot(_pause, this, &EventStream::open);
    // From a first pause of 1 s the attempts wait 1, 2, 4, 8, 16, 32 and then 60 s.
    _pause = std::min(_pause * 2, LONGEST_PAUSE);
    emit interrupted();
}

} // namespace platform
