#pragma once

#include <QJsonObject>
#include <QList>

namespace tavolin {

/// What one statement of a successful batch produced.
struct StatementResult {
    /// Keyed by column name, so that one reader serves a record's row and its form on the server.
    QList<QJsonObject> rows;
    int rowsChanged = 0;
};

using BatchResults = QList<StatementResult>;

} // namespace tavolin
