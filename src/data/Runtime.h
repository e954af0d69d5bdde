#pragma once

#include "data/BuildSettings.h"
#include "data/Gate.h"
#include "platform/AnalyticsTracker.h"
#include "platform/Facilities.h"
#include "sql/SQLService.h"

namespace tavolin {

/// One run of the application: while it lives, `Constants`, the database and the device's facilities are
/// those of this run. The program makes one before anything else; a test makes one after another.
class Runtime {
public:
    /// The facilities must outlive it.
    Runtime(const BuildSettings&, const platform::Facilities&);
    ~Runtime();
    Q_DISABLE_COPY_MOVE(Runtime)

    /// The owner of work that must outlive the screen that began it.
    static QObject* owner();

    static platform::Device& device();
    static platform::SecretStore& secrets();
    static platform::LocationService& location();
    static platform::PushService& push();
    static platform::AnalyticsTracker& tracker();

    /// Closed while the stored session and settings are being restored.
    static Gate& startupGate();

private:
    platform::Facilities _facilities;
    platform::AnalyticsTracker _tracker;
    SQLService _database;
    Gate _startupGate;
    QObject _owner;
};

} // namespace tavolin
