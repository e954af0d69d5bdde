#pragma once

#include "data/JsonObject.h"

#include <QObject>

#include <functional>

namespace tavolin {

/// The user's settings: the one row of table settings, and its copy in `Constants`.
struct SettingsRecord {
    /// The home country's two-letter code; empty while none is known.
    QString country;
    /// "km" or "mi".
    QString distanceUnit;
    /// 1 when offer notifications are wanted, else 0.
    int notifications = 1;

    static SettingsRecord read(const JsonObject& row);
    static SettingsRecord current();

    /// Puts these settings into `Constants`.
    void apply() const;
    /// Applies them at once, and writes the row.
    void save(QObject* owner, std::function<void(bool saved)> = {}) const;
};

} // namespace tavolin
