#pragma once

#include "sql/BatchStatement.h"
#include "sql/StatementResult.h"

#include <QDir>
#include <QObject>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>
#include <queue>

namespace tavolin {

class SQLConnection;

/// The service through which all SQL runs: batch after batch in the order of arrival, on one connection
/// and off the UI thread. The file is not touched before the first batch.
class SQLService : public QObject {
public:
    using ResultHandler = std::function<void(const BatchResults&)>;
    using ErrorHandler = std::function<void(const QString& error)>;
    using WriteHandler = std::function<void(bool succeeded)>;
    using ProgressHandler = std::function<void(int completedCount, int totalCount)>;

    /// Becomes the instance; there is one at a time.
    explicit SQLService(const QDir& storageFolder);
    /// Waits for the batches that are queued, but calls no more handlers.
    ~SQLService() override;

    static SQLService& getInstance();

    /// Queues a batch, which takes effect wholly or not at all, and also when the owner is gone by then.
    /// It ends in one of the first two handlers, later and on the UI thread. Errors are logged here.
    void executeModify(Batch, QObject* owner, ResultHandler = {}, ErrorHandler = {}, ProgressHandler = {});
    /// `executeModify` for a batch of which only the success matters.
    void write(Batch, QObject* owner, WriteHandler = {});

private:
    struct Handlers {
        ResultHandler result;
        ErrorHandler error;
        ProgressHandler progress;
    };

    void run(const Batch&);
    /// On the UI thread, which alone touches the log's list of secrets.
    static void logChanges(const Batch&, const BatchResults&);
    void finishOldest(const BatchResults&, const std::optional<QString>& error);

    const QString _path;
    /// The handlers never leave the UI thread, so neither does anything that they hold.
    std::queue<Handlers> _waiting;
    QThread _thread;
    QObject _worker;
    /// Touched only on the worker's thread.
    std::unique_ptr<SQLConnection> _connection;
};

} // namespace tavolin
