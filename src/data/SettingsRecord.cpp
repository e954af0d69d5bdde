/*
 * Moves the settings between a database row, this struct and the static fields of Constants.
 * save() changes Constants before it hands over the write, so readers get the new values at once,
 * even if the write then fails.
 */
#include "data/SettingsRecord.h"

#include "data/Constants.h"
#include "sql/SQLService.h"

using namespace Qt::StringLiterals;

namespace tavolin {

SettingsRecord SettingsRecord::read(const JsonObject& row)
{
    // A row that yields no integer counts as 1, notifications wanted.
    return {row.text(u"country"), row.text(u"distance_unit"), row.integer(u"notifications").value_or(1)};
}

SettingsRecord SettingsRecord::current()
{
    return {Constants::defaultCountryCode, Constants::settingsDistanceUnit, Constants::settingsNotifications};
}

void SettingsRecord::apply() const
{
    Constants::defaultCountryCode = country;
    Constants::settingsDistanceUnit = distanceUnit;
    Constants::settingsNotifications = notifications;
}

void SettingsRecord::save(QObject* owner, std::function<void(bool)> handler) const
{
    apply();
    // The fixed id keeps to the table's one row. An empty country is stored as NULL.
    const BatchStatement write{uR"(INSERT OR REPLACE INTO settings (id, country, distance_unit, notifications)
                                   VALUES (1, :country, :distance_unit, :notifications))"_s,
                               {{u"country"_s, country.isEmpty() ? QVariant() : country},
                                {u"distance_unit"_s, distanceUnit},
                                {u"notifications"_s, notifications}}};
    SQLService::getInstance().write({write}, owner, std::move(handler));
}

} // namespace tavolin
