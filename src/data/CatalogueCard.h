#pragma once

#include "data/JsonObject.h"

namespace tavolin {

/// One product of the server's card catalogue.
struct CatalogueCard {
    int id = 0;
    QString name;
    /// "VI", "MC" or "AE"; absent for a special card.
    QString provider;
    /// Absent for a network's generic product and for a special card.
    std::optional<int> bankId;
    /// The address of the card art, if there is any.
    QString imageFile;

    static CatalogueCard read(const JsonObject& json)
    {
        const auto bank = json.object(u"bank");
        return {.id = json.integer(u"id").value_or(0),
                .name = json.text(u"name"),
                .provider = json.text(u"provider"),
                .bankId = bank ? bank->integer(u"id").value_or(0) : json.integer(u"bank"),
                .imageFile = json.text(u"image_file")};
    }
};

} // namespace tavolin
