/*
 * Keeps a buffer of unsent events for each listening stream, which `send` fills and `next` waits
 * for and empties on the stream's own thread. The relay has only weak pointers: the function
 * inside the reply owns the stream, so a stream expires when its reply is let go. One mutex guards
 * all state.
 */
#include "standin/Relay.h"

#include <QCryptographicHash>

#include <algorithm>

namespace standin {
namespace {

/// A reader that has left is noticed only by writing to it.
constexpr std::chrono::seconds HEARTBEAT_INTERVAL(5);
// In server-sent events a line that begins with a colon is a comment, which readers ignore.
constexpr char HEARTBEAT[] = ":\n\n";

QByteArray event(const QByteArray& type, QByteArray data)
{
    // Each line of the data needs its own prefix: "a\nb" becomes "data: a\ndata: b". The blank
    // line ends the event.
    return "event: " + type + "\ndata: " + data.replace('\n', "\ndata: ") + "\n\n";
}

} // namespace

Reply Relay::listen(const QString& device)
{
    const QByteArray token = QCryptographicHash::hash(device.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The token is a hash of the device, so the same device gets the same one again. It waits in
    // the buffer as the first event.
    const auto stream = std::make_shared<Stream>(Stream{QString::fromLatin1(token), event("token", token)});
    const std::scoped_lock lock(_mutex);
    _streams.removeIf([](const auto& other) { return other.expired(); });
    _streams.append(stream);
    return {.contentType = "text/event-stream", .stream = [this, stream] { return next(*stream); }};
}

std::optional<QByteArray> Relay::next(Stream& stream)
{
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, HEARTBEAT_INTERVAL, [&] { return !_open || !stream.unsent.isEmpty(); });
    if (!_open)
        return std::nullopt;
    // Everything that has gathered leaves as one piece, which may contain several events.
    return stream.unsent.isEmpty() ? HEARTBEAT : std::exchange(stream.unsent, {});
}

void Relay::setActive(const QString& token, bool active)
{
    const std::scoped_lock lock(_mutex);
    _active.insert(token, active);
}

int Relay::send(const QByteArray& payload)
{
    const std::scoped_lock lock(_mutex);
    int count = 0;
    for (const auto& weak : std::as_const(_streams)) {
        // A token that was never set counts as active.
        if (const auto stream = weak.lock(); stream && _active.value(stream->token, true)) {
            stream->unsent += event("notification", payload);
            ++count;
        }
    }
    _changed.notify_all();
    return count;
}

int Relay::listening() const
{
    const std::scoped_lock lock(_mutex);
    return int(std::ranges::count_if(_streams, [](const auto& stream) { return !stream.expired(); }));
}

void Relay::open()
{
    const std::scoped_lock lock(_mutex);
    _open = true;
}

void Relay::close()
{
    const std::scoped_lock lock(_mutex);
    _open = false;
    _changed.notify_all();
}

} // namespace standin
