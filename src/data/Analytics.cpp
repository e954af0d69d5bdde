/*
 * Passes screen views and events on to the run's tracker.
 */
#include "data/Analytics.h"

#include "data/Runtime.h"

namespace tavolin {

void Analytics::sendHit(const QString& screenName)
{
    Runtime::tracker().sendScreenView(screenName);
}

void Analytics::sendEvent(const QString& category, const QString& action, const QString& label, int value)
{
    // The defaults become absent fields: a value of -1 is left out, while 0 is still sent as a
    // real value.
    Runtime::tracker().sendEvent({
        .category = category,
        .action = action,
        .label = label.isEmpty() ? std::nullopt : std::optional(label),
        .value = value == -1 ? std::nullopt : std::optional(value),
    });
}

} // namespace tavolin
