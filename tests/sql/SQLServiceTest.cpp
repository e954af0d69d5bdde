/*
 * Exercises the local database service against real files in a temporary folder. Batches of
 * statements go in through write, executeModify or the helpers, and results come back to handlers
 * while the test waits. Rows are then read back with query to see what was really kept. The later
 * tests break the file, its path or its size limit and expect the batch to fail as a whole.
 */
#include "sql/SQLService.h"
#include "support/Answer.h"
#include "support/Database.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <QTemporaryDir>

using namespace tavolin;
using test::execute;
using test::query;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Values are bound by name and never pasted into the SQL. Without a title an invalid QVariant is
// bound, which is stored as NULL.
BatchStatement notification(int id, const QVariant& title = {})
{
    return {u"INSERT INTO notifications (id, title) VALUES (:id, :title)"_s,
            {{u"id"_s, id}, {u"title"_s, title}}};
}

// The order of the members matters, as they are destroyed from last to first: the service goes
// before the folder that holds its file, and the log outlives both.
struct LocalDatabase : testing::Test {
    test::LogRecorder log;
    QTemporaryDir folder;
    QFile file{folder.filePath(u"tvl291.db"_s)};
    std::optional<SQLService> service{std::in_place, QDir(folder.path())};
};

} // namespace

TEST_F(LocalDatabase, IsCreatedByTheFirstBatchAndKeepsItsRows)
{
    EXPECT_FALSE(file.exists());
    test::buildDatabase();
    EXPECT_THAT(query(u"PRAGMA page_size"_s), ElementsAre(u"1024"_s));

    // The title would end the statement and drop a table if it were pasted into the SQL text.
    service->write({notification(1, u"It's '); DROP TABLE user; --"_s), notification(2)}, &*service);
    // Replacing the service destroys the old one right after the write was queued, so the rows
    // below also show that a waiting batch is not lost. Building the tables again must leave
    // existing rows alone.
    service.emplace(folder.path());
    test::buildDatabase();

    EXPECT_THAT(query(u"SELECT status, title, user_specific FROM notifications"_s),
                ElementsAre(u"1|It's '); DROP TABLE user; --|0"_s, u"1|NULL|0"_s));
}

TEST_F(LocalDatabase, AValueThatBreaksACheckUndoesItsWholeBatch)
{
    test::buildDatabase();
    for (const auto& refused :
         {u"INSERT INTO notifications (status) VALUES (2)"_s,
          u"INSERT INTO notifications (user_specific) VALUES (2)"_s,
          u"INSERT INTO settings (notifications) VALUES (2)"_s, u"INSERT INTO settings (id) VALUES (2)"_s,
          u"INSERT INTO user (id) VALUES (2)"_s}) {
        // The refused statement comes third, so two good rows are already in when it fails. An
        // empty table afterwards means they were rolled back and the fourth was not kept either.
        EXPECT_FALSE(execute({notification(1), notification(2), {refused}, notification(3)}));
        EXPECT_THAT(query(u"SELECT id FROM notifications"_s), IsEmpty());
    }
    EXPECT_TRUE(log.holds(u"CHECK constraint failed"_s));
}

TEST_F(LocalDatabase, ChangedRowsAreCountedAndLoggedForWritesOnly)
{
    test::buildDatabase();
    std::optional<BatchResults> results;
    service->executeModify({notification(1),
                            notification(2),
                            {u"SELECT id FROM notifications"_s},
                            {u"CREATE TABLE IF NOT EXISTS user (id INTEGER)"_s},
                            {u"update notifications SET status = 0"_s},
                            {u"DELETE FROM notifications WHERE id = 3"_s}},
                           &*service, [&](const BatchResults& all) { results = all; });
    ASSERT_TRUE(test::waitUntil([&] { return results.has_value(); }));

    std::vector<std::optional<int>> counts;
    std::ranges::transform(*results, std::back_inserter(counts), &StatementResult::rowsChanged);
    // Reading and creating a table report no count at all, which differs from the 0 of a deletion
    // that matched nothing. That 0 is logged too, and the lower-case "update" is counted like the
    // others.
    EXPECT_THAT(counts, ElementsAre(1, 1, std::nullopt, std::nullopt, 2, 0));
    const QString insertion =
        u"Rows changed: 1 (INSERT INTO notifications (id, title) VALUES (:id, :title))"_s;
    EXPECT_THAT(log.text().split(u'\n').filter(u"Rows changed"_s),
                ElementsAre(insertion, insertion, u"Rows changed: 2 (update notifications SET status = 0)"_s,
                            u"Rows changed: 0 (DELETE FROM notifications WHERE id = 3)"_s));
}

TEST_F(LocalDatabase, BatchesAndTheirHandlersKeepTheOrderOfArrival)
{
    QStringList heard;
    // The generic parameters let one kind of handler serve for results, errors and progress alike.
    const auto note = [&](const QString& name) { return [&heard, name](auto...) { heard.append(name); }; };
    const BatchStatement select{u"SELECT 1"_s};
    QObject owner;

    // The inner batch is queued when the first handler runs, after the calls below have already
    // been made, so it comes last.
    service->executeModify({select}, &owner, [&](const BatchResults&) {
        heard.append(u"first"_s);
        service->executeModify({select}, &owner, note(u"queued by the first"_s));
    });
    service->executeModify({{u"NONSENSE"_s}}, &owner, note(u"wrong"_s), note(u"error"_s));
    service->executeModify({}, &owner, note(u"empty"_s));
    // This owner is destroyed at the end of the statement, before its batch can report, so the
    // handler must stay silent. That leaves six names to wait for.
    service->executeModify({select}, std::make_unique<QObject>().get(), note(u"ownerless"_s));
    service->executeModify({select}, &owner, note(u"last"_s), {}, note(u"progress"_s));

    EXPECT_TRUE(test::waitUntil([&] { return heard.size() >= 6; }));
    EXPECT_EQ(heard.join(u", "), u"first, error, empty, progress, last, queued by the first"_s);
}

TEST_F(LocalDatabase, ASlowBatchDoesNotHoldUpTheUiThread)
{
    const BatchStatement slow{
        u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000000) "
        "SELECT COUNT(*) FROM n"_s};
    test::Answer<bool> done;
    service->write({slow}, &done, done.callback());
    int turns = 0;
    // The condition runs once per turn of the waiting loop. A batch that blocked this thread would
    // leave room for hardly more than one or two turns.
    EXPECT_TRUE(test::waitUntil([&] { return ++turns > 0 && done.hasCome(); }));
    EXPECT_GT(turns, 2);
}

TEST_F(LocalDatabase, AFileThatIsNoDatabaseFailsEveryBatchAndIsLeftAlone)
{
    const QByteArray content(4096, 'x');
    // Unbuffered, so the bytes are on disk before the service opens the same file.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    file.write(content);

    EXPECT_FALSE(execute({{u"CREATE TABLE t (x)"_s}}));
    // Batches of one and of several statements are both tried, here and in the next test.
    EXPECT_FALSE(execute({{u"CREATE TABLE t (x)"_s}, {u"SELECT * FROM t"_s}}));
    file.seek(0);
    EXPECT_EQ(file.readAll(), content);
}

TEST_F(LocalDatabase, AFileThatCannotBeOpenedFailsEveryBatch)
{
    // A directory in the place of the file cannot be opened as a database.
    ASSERT_TRUE(QDir().mkdir(file.fileName()));
    EXPECT_FALSE(execute({{u"SELECT 1"_s}}));
    EXPECT_FALSE(execute({{u"SELECT 1"_s}, {u"SELECT 2"_s}}));
}

TEST_F(LocalDatabase, AFullDiskFailsTheBatchAndKeepsWhatWasThere)
{
    test::buildDatabase();
    ASSERT_TRUE(execute({notification(1)}));
    // Twenty pages of 1024 bytes make 20480, far too little for the title of 100,000 characters
    // below. SQLite keeps this limit per connection, so it works only while the batches use the
    // same one.
    query(u"PRAGMA max_page_count = 20"_s);

    EXPECT_FALSE(execute({{u"DELETE FROM notifications"_s}, notification(2, QString(100'000, u'x'))}));
    EXPECT_TRUE(log.holds(u"full"_s));
    // The deletion came before the failing insert in the same batch, so row 1 is back only if both
    // were undone.
    EXPECT_THAT(query(u"SELECT id FROM notifications"_s), ElementsAre(u"1"_s));
}
