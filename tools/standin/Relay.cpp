#include "standin/Relay.h"

#include <algorithm>

namespace standin {
namespace {

/// A reader that has left is noticed only by writing to it.
constexpr std::chrono::seconds heartbeatInterval(5);
constexpr char heartbeat[] = ":\n\n";

} // namespace

Reply Relay::listen()
{
    const auto unsent = std::make_shared<QByteArray>(heartbeat);
    const std::scoped_lock lock(_mutex);
    _streams.removeIf([](const auto& stream) { return stream.expired(); });
    _streams.append(unsent);
    return {.contentType = "text/event-stream", .stream = [this, unsent] { return next(*unsent); }};
}

std::optional<QByteArray> Relay::next(QByteArray& unsent)
{
    std::unique_lock lock(_mutex);
    _changed.wait_for(lock, heartbeatInterval, [&] { return !_open || !unsent.isEmpty(); });
    if (!_open)
        return std::nullopt;
    return unsent.isEmpty() ? heartbeat : std::exchange(unsent, {});
}

int Relay::send(const QByteArray& payload)
{
    const QByteArray event = "data: " + QByteArray(payload).replace('\n', "\ndata: ") + "\n\n";
    const std::scoped_lock lock(_mutex);
    int count = 0;
    for (const auto& stream : std::as_const(_streams)) {
        if (const auto unsent = stream.lock()) {
            *unsent += event;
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
