#pragma once

#include "data/JsonObject.h"

namespace tavolin {

/// One bank of the server's catalogue.
struct CatalogueBank {
    int id = 0;
    QString name;
    /// ISO 3166-1 alpha-2.
    QString country;

    static CatalogueBank read(const JsonObject& json)
    {
        return {.id = json.integer(u"id").value_or(0),
                .name = json.text(u"name"),
                .country = json.text(u"country")};
    }
};

} // namespace tavolin
