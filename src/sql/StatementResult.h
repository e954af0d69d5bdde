#pragma once

#include <QJsonObject>
#include <QList>

#include <optional>

namespace tavolin {

/// What one statement of a successful batch produced.
struct StatementResult {
    /// Keyed by column name, so that one reader serves a record's row and its form on the server.
    QList<QJsonObject> rows;
    /// For an INSERT, UPDATE, DELETE or REPLACE only.
    std::optional<int> rowsChanged;
};

using BatchResults = QList<StatementResult>;

} // namespace tavolin
