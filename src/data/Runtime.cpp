/*
 * Holds what one run of the application shares and hands it out through static accessors. The
 * constructor registers the object as the current instance and fills Constants; the destructor
 * undoes both. The accessors are valid only in between, and two runs must not overlap.
 */
#include "data/Runtime.h"

#include "data/Constants.h"
#include "platform/Log.h"

namespace tavolin {

namespace {

Runtime* instance = nullptr;

Runtime& current()
{
    Q_ASSERT(instance);
    return *instance;
}

} // namespace

Runtime::Runtime(const BuildSettings& settings, const platform::Facilities& facilities)
    : _facilities(facilities)
    , _tracker(settings.analyticsUrl, settings.analyticsPropertyId, facilities.device)
    , _database(facilities.device.storageFolder())
{
    Q_ASSERT(!instance);
    instance = this;
    Constants::reset(settings);
    // Done here, before the run can make a request with one of these keys and log it.
    platform::Log::conceal(settings.ipLocationKey);
    platform::Log::conceal(settings.geocodingKey);
}

Runtime::~Runtime()
{
    // The members are destroyed after this body, _owner first as the last one declared, so its
    // children go while the gate and the database still exist. By then the instance is cleared, so
    // they must not call the static accessors while being destroyed.
    Constants::reset({});
    instance = nullptr;
}

QObject* Runtime::owner()
{
    return &current()._owner;
}

platform::Device& Runtime::device()
{
    return current()._facilities.device;
}

platform::SecretStore& Runtime::secrets()
{
    return current()._facilities.secrets;
}

platform::LocationService& Runtime::location()
{
    return current()._facilities.location;
}

platform::PushService& Runtime::push()
{
    return current()._facilities.push;
}

platform::AnalyticsTracker& Runtime::tracker()
{
    return current()._tracker;
}

Gate& Runtime::startupGate()
{
    return current()._startupGate;
}

} // namespace tavolin
