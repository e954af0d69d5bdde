#pragma once

#include "data/JsonObject.h"

#include <functional>

namespace tavolin {

/// What the requests for the two catalogues share. They belong to the run, not to a screen: a late catalogue
/// is still stored, unless its session has ended.
class CatalogueRequest {
public:
    using ResultHandler = std::function<void(bool loaded)>;

    CatalogueRequest() = delete;

protected:
    using Store = std::function<void(const QList<JsonObject>&)>;

    /// A reply that is not a JSON list is a failure, and is not stored.
    static void send(const QString& path, const QString& notStartedMessage, const Store& store,
                     const ResultHandler& handler);
};

} // namespace tavolin
