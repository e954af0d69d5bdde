/*
 * Moves SQL batches from the UI thread to a worker thread and brings the outcomes back.
 * executeModify() stores the handlers in a queue and posts the batch to the worker, where run()
 * opens the connection on first use and executes it. The outcome is posted back, and
 * finishOldest() pairs it with the front of the queue. This pairing holds because one worker runs
 * the batches in the order in which their handlers were pushed.
 */
#include "sql/SQLService.h"

#include "platform/Callbacks.h"
#include "platform/Log.h"
#include "sql/SQLConnection.h"

using namespace Qt::StringLiterals;
using platform::callLater;
using platform::ownedBy;

namespace tavolin {

namespace {

SQLService* instance = nullptr;

} // namespace

SQLService::SQLService(const QDir& storageFolder)
    : _path(storageFolder.filePath(u"tvl291.db"_s))
{
    Q_ASSERT(!instance);
    instance = this;
    _thread.setObjectName(u"sql"_s);
    _worker.moveToThread(&_thread);
    _thread.start();
}

SQLService::~SQLService()
{
    // Posted behind the waiting batches, so those run first. The connection is then closed on the
    // thread that opened it, as Qt requires of a database handle, before the event loop is told to
    // end.
    callLater(&_worker, [this] {
        _connection.reset();
        _thread.quit();
    });
    _thread.wait();
    instance = nullptr;
}

SQLService& SQLService::getInstance()
{
    Q_ASSERT(instance);
    return *instance;
}

void SQLService::executeModify(Batch batch, QObject* owner, ResultHandler resultHandler,
                               ErrorHandler errorHandler, ProgressHandler progressHandler)
{
    _waiting.push({ownedBy(owner, std::move(resultHandler)), ownedBy(owner, std::move(errorHandler)),
                   ownedBy(owner, std::move(progressHandler))});
    callLater(&_worker, [this, batch = std::move(batch)] { run(batch); });
}

void SQLService::write(Batch batch, QObject* owner, WriteHandler handler)
{
    handler = ownedBy(owner, std::move(handler));
    // `handler` already carries the guard for its owner, so the service itself stands in as owner
    // here. std::bind ignores the results or the error text that arrive as an extra argument.
    executeModify(std::move(batch), this, std::bind(handler, true), std::bind(handler, false));
}

void SQLService::run(const Batch& batch)
{
    if (!_connection)
        _connection = std::make_unique<SQLConnection>(_path);

    auto outcome = _connection->run(batch, [this](int completedCount, int totalCount) {
        // The front entry is the running batch: only finishOldest() pops, and that call is posted
        // after the batch's last progress.
        callLater(this, [=, this] { _waiting.front().progress(completedCount, totalCount); });
    });
    callLater(this, [this, batch, outcome = std::move(outcome)] {
        logChanges(batch, outcome.results);
        finishOldest(outcome.results, outcome.error);
    });
}

void SQLService::logChanges(const Batch& batch, const BatchResults& results)
{
    // After an error the results are empty, so nothing is logged as changed.
    for (qsizetype i = 0; i < results.size(); ++i) {
        if (const std::optional<int> changed = results[i].rowsChanged)
            platform::Log::write(u"Rows changed: %1 (%2)"_s.arg(*changed).arg(batch[i].text));
    }
}

void SQLService::finishOldest(const BatchResults& results, const std::optional<QString>& error)
{
    // Taken off the queue before a handler is called, so that a handler may queue another batch
    // without upsetting the order.
    const Handlers handlers = std::move(_waiting.front());
    _waiting.pop();
    if (!error)
        return handlers.result(results);
    platform::Log::write(u"Database error: "_s + *error);
    handlers.error(*error);
}

} // namespace tavolin
