#pragma once

#include <QString>

namespace tavolin {

/// Screen views and events for the analytics service. Where analytics is unsupported these do nothing, so
/// callers need not ask.
class Analytics {
public:
    Analytics() = delete;

    static void sendHit(const QString& screenName);
    /// An empty label and the value -1 are not sent.
    static void sendEvent(const QString& category, const QString& action, const QString& label = {},
                          int value = -1);
};

} // namespace tavolin
