/*
 * Lets a test call the application's asynchronous SQL code and get the result as a return value,
 * by passing the callbacks through await. Errors of query and buildDatabase become failures of the
 * test, while execute hands its outcome to the caller.
 */
#include "support/Database.h"

#include "sql/BuildDatabase.h"
#include "support/Answer.h"

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace test {

namespace {

void fail(const QString& error)
{
    ADD_FAILURE() << error.toStdString();
}

QString describe(const QJsonObject& row)
{
    // A QJsonObject iterates in the order of its keys, so {"b": 2, "a": null} gives "NULL|2".
    QStringList values;
    for (const QJsonValue value : row)
        values.append(value.isNull() ? u"NULL"_s : value.toVariant().toString());
    return values.join(u'|');
}

} // namespace

QStringList query(const QString& sql)
{
    const auto results = await<BatchResults>(
        [&](auto* owner, auto done) { SQLService::getInstance().executeModify({{sql}}, owner, done, fail); });
    QStringList rows;
    for (const QJsonObject& row : results.value(0).rows)
        rows.append(describe(row));
    return rows;
}

bool execute(const Batch& batch)
{
    return await<bool>([&](auto* owner, auto done) { SQLService::getInstance().write(batch, owner, done); });
}

void buildDatabase()
{
    await<BatchResults>([](auto* owner, auto done) { BuildDatabase::execute(owner, done, fail); });
}

} // namespace test
