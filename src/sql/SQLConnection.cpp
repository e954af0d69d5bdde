/*
 * Runs batches of SQL against one SQLite file through Qt's SQL module. run() answers an empty
 * batch or a database that did not open at once, hands a single statement straight to
 * runInOrder(), and sends a longer batch through runAsTransaction(), which adds BEGIN and COMMIT
 * and uses the same loop. There execute() prepares, binds and starts a statement, and collect()
 * reads its rows and change count. The first error ends the batch, and its text is returned in
 * place of results.
 */
#include "sql/SQLConnection.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

bool execute(QSqlQuery& query, const BatchStatement& statement)
{
    query.setForwardOnly(true);
    if (!query.prepare(statement.text))
        return false;
    // Parameters are named without the colon: `id` is bound to the placeholder `:id`.
    for (const auto& [name, value] : statement.parameters.asKeyValueRange())
        query.bindValue(u':' + name, value);
    return query.exec();
}

QJsonObject toRow(const QSqlRecord& record)
{
    QJsonObject row;
    // A null column becomes a JSON null, so its key stays in the row. Of two columns with one
    // name, the later value wins.
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.isNull(i) ? QJsonValue() : record.value(i).toJsonValue());
    return row;
}

/// The engine counts the changes of these kinds alone, and repeats its last count for any other.
bool changesRows(const QString& text)
{
    static const QRegularExpression kinds(uR"(^\s*(INSERT|UPDATE|DELETE|REPLACE)\b)"_s,
                                          QRegularExpression::CaseInsensitiveOption);
    return kinds.match(text).hasMatch();
}

StatementResult collect(QSqlQuery& query, const BatchStatement& statement)
{
    StatementResult result;
    if (changesRows(statement.text))
        result.rowsChanged = query.numRowsAffected();
    while (query.next())
        result.rows.append(toRow(query.record()));
    return result;
}

} // namespace

SQLConnection::SQLConnection(const QString& path)
    : _database(QSqlDatabase::addDatabase(u"QSQLITE"_s, QUuid::createUuid().toString()))
{
    QFileInfo(path).dir().mkpath(u"."_s);
    _database.setDatabaseName(path);
    // These shape a new file only.
    if (_database.open()) {
        _database.exec(u"PRAGMA page_size = 1024"_s);
        _database.exec(u"PRAGMA auto_vacuum = NONE"_s);
    }
}

SQLConnection::~SQLConnection()
{
    // The name is read and the handle dropped before the removal, because Qt expects no open
    // handle to a connection that is being removed.
    const QString name = _database.connectionName();
    _database = {};
    QSqlDatabase::removeDatabase(name);
}

SQLConnection::Outcome SQLConnection::run(const Batch& batch, const Progress& progress)
{
    if (batch.isEmpty())
        return {};
    if (!_database.isOpen())
        return {.error = _database.lastError().text()};
    return batch.size() == 1 ? runInOrder(batch, progress) : runAsTransaction(batch, progress);
}

SQLConnection::Outcome SQLConnection::runInOrder(const Batch& batch, const Progress& progress)
{
    BatchResults results;
    for (const BatchStatement& statement : batch) {
        QSqlQuery query(_database);
        if (execute(query, statement))
            results.append(collect(query, statement));
        // Checked after collect() as well, since reading the rows can fail even when exec()
        // succeeded.
        if (query.lastError().isValid())
            return {.error = u"%1 (in: %2)"_s.arg(query.lastError().text(), statement.text)};
        progress(int(results.size()), int(batch.size()));
    }
    return {.results = results};
}

SQLConnection::Outcome SQLConnection::runAsTransaction(Batch batch, const Progress& progress)
{
    // Three statements become five and give five results; sliced(1, 3) then drops those of BEGIN
    // and COMMIT, so that result i belongs to statement i of the caller's batch again. Progress
    // counts all five.
    batch.prepend({u"BEGIN IMMEDIATE"_s});
    batch.append({u"COMMIT"_s});
    Outcome outcome = runInOrder(batch, progress);
    if (outcome.error)
        _database.exec(u"ROLLBACK"_s);
    else
        outcome.results = outcome.results.sliced(1, batch.size() - 2);
    return outcome;
}

} // namespace tavolin
