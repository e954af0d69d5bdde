#pragma once

#include <chrono>
#include <functional>

namespace test {

/// Runs the event loop until the condition holds. False if it still does not when the time is up.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition,
                             std::chrono::milliseconds timeout = std::chrono::seconds(20));

/// Delivers the events that are waiting, deferred deletions included.
void processEvents();

} // namespace test
