#pragma once

#include "data/JsonObject.h"

namespace tavolin {

/// Names the country of the user's position, once in each activation, and makes it the home country in
/// place of the one that the user chose.
class SaveLocation {
public:
    SaveLocation() = delete;

    /// Starts the lookup, unless there is no position or this activation has had its lookup.
    static void save();

    /// The code of the first address component that is a country, or "AE" when none is.
    static QString getCountryShort(const QList<JsonObject>& components);
};

} // namespace tavolin
