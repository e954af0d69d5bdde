#pragma once

#include "sql/BatchStatement.h"
#include "sql/StatementResult.h"

#include <QSqlDatabase>

#include <functional>
#include <optional>

namespace tavolin {

/// The one connection to the database file. It blocks, so it lives on the worker thread of `SQLService`.
/// A file that cannot be used is left as it is, and fails every batch.
class SQLConnection {
public:
    struct Outcome {
        BatchResults results;
        std::optional<QString> error;
    };
    using Progress = std::function<void(int completedCount, int totalCount)>;

    explicit SQLConnection(const QString& path);
    ~SQLConnection();
    Q_DISABLE_COPY_MOVE(SQLConnection)

    /// Runs all of the batch or none of it.
    Outcome run(const Batch&, const Progress&);

private:
    Outcome runInOrder(const Batch&, const Progress&);
    Outcome runAsTransaction(Batch, const Progress&);

    QSqlDatabase _database;
};

} // namespace tavolin
