/*
 * Signs in against a simulated server and checks that an account ends up consistently in three
 * places: the values in memory, the database rows and the token in the keyring. The tests then
 * disturb that path with bad replies, a failing save, a missing keyring, a session that ends too
 * early and a process killed while it writes. signIn() comes first in most of them, because it
 * creates the old state that a failure has to leave alone. The last test runs itself a second time
 * as a child process, whose saves it interrupts.
 */
#include "support/ChildTest.h"
#include "support/ServicesFixture.h"

#include <QRandomGenerator>
#include <QThread>

#include <iostream>

using namespace tavolin;
using standin::userWithFullWallet;
using standin::userWithOneCard;
using test::ChildTest;
using test::query;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using AccountSync = test::ServicesFixture;

constexpr auto accountRoute = "GET /api/v1/rest-auth/user/";
// With 300 rows and 200 characters in each card name, one save consists of many writes, which
// gives a kill the chance to land between them.
constexpr int cardsPerVersion = 300;

/// Saves one version of an account after another, each with its number in the user and in every card.
void saveForEver(int version = 1)
{
    UserRecord user{.username = QString::number(version), .myCardsSet = QList<MyCardRecord>()};
    for (int id = 1; id <= cardsPerVersion; ++id)
        user.myCardsSet->append({.id = id, .bankName = user.username, .cardName = QString(200, u'x')});
    // The next save starts from the callback of the one before, so two versions are never under
    // way together, and the recursion goes on only while events are processed.
    AccountsData::saveData(user, Runtime::owner(), [version](bool saved) {
        // endl flushes the line. Without that it could stay in the buffer of the pipe, and the
        // parent would wait for it in vain.
        std::cout << (saved ? "saved" : "failed") << std::endl;
        saveForEver(version + 1);
    });
}

} // namespace

TEST_F(AccountSync, ReplacesTheRowsAndKeepsTheTokenOutOfThem)
{
    signIn(userWithFullWallet);
    EXPECT_THAT(query(u"SELECT COUNT(*) FROM user_cards"_s), ElementsAre(u"4"_s));

    signIn(userWithOneCard);
    EXPECT_EQ(Constants::accountDetailsData.value().firstName, userWithOneCard.firstName);
    EXPECT_EQ(Constants::myCardsData.value().size(), 1);
    // The token stays out of the row, so auth_key is NULL. It is found in the keyring entry
    // checked below.
    EXPECT_THAT(query(u"SELECT auth_key, email FROM user"_s),
                ElementsAre(u"NULL|"_s + userWithOneCard.email));
    EXPECT_THAT(query(u"SELECT card_name FROM user_cards"_s), ElementsAre(u"Dune Gold"_s));
    EXPECT_EQ(phone.secrets.entry, userWithOneCard.token);
}

TEST_F(AccountSync, StoresEachValueInItsColumnsForm)
{
    // The reply mixes an apostrophe, the word null as text, empty texts, an absent email and a
    // null among the cards. An empty country name makes country_code NULL even though a code was
    // sent.
    server.faults().answer(accountRoute, R"({
        "first_name": "O'Hara", "last_name": "null", "phone": "", "phone_country_code": "971",
        "country": {"name": "", "code": "AE"},
        "mycards_set": [{"id": 7, "notify": false, "color": 14487552, "card_parent_card": 3}, null]})");
    signIn(userWithOneCard);

    // SQL's quote() shows the stored type: text in quotes, numbers bare, NULL as a word. "id
    // notify" becomes quote(id) || ' ' || quote(notify), which gives 7 'false'. The text "971"
    // thus turns out to be stored as a number, and the number 14487552 as text.
    const auto quoted = [](const QString& table, const QString& columns) {
        const QString values = columns.split(u' ').join(u") || ' ' || quote("_s);
        return query(u"SELECT quote(%1) FROM %2"_s.arg(values, table)).join(u'\n');
    };
    EXPECT_EQ(quoted(u"user"_s, u"first_name last_name email phone phone_country_code country_code"_s),
              u"'O''Hara' NULL NULL '' 971 NULL"_s);
    EXPECT_EQ(quoted(u"user_cards"_s, u"id notify color bank_id card_parent_card"_s),
              u"7 'false' '14487552' NULL '3'"_s);
}

TEST_F(AccountSync, AFailedFetchChangesNothing)
{
    signIn(userWithOneCard);
    // A refusal comes first, then three replies that report success but hold no JSON object.
    for (const auto& [body, status] : {std::pair{"{}", 401}, {"<html>", 200}, {"[]", 200}, {"", 200}}) {
        server.faults().answer(accountRoute, body, status);
        EXPECT_FALSE(fetchAccount());
        EXPECT_EQ(Constants::accountDetailsData.value().email, userWithOneCard.email);
        EXPECT_THAT(query(u"SELECT email FROM user"_s), ElementsAre(userWithOneCard.email));
    }
}

TEST_F(AccountSync, AFailedSaveLeavesTheOldRowsAndTheOldToken)
{
    signIn(userWithOneCard);
    // Without this table the cards cannot be written, so the save fails as a whole and the user
    // row must stay that of the earlier account.
    query(u"DROP TABLE user_cards"_s);
    Session::begin(userWithFullWallet.token);

    EXPECT_FALSE(fetchAccount());
    // Memory already holds the new account, since it does not depend on the save. The rows and the
    // keyring keep the old one.
    EXPECT_EQ(Constants::accountDetailsData.value().email, userWithFullWallet.email);
    EXPECT_THAT(query(u"SELECT email FROM user"_s), ElementsAre(userWithOneCard.email));
    EXPECT_EQ(phone.secrets.entry, userWithOneCard.token);
}

TEST_F(AccountSync, SucceedsWithoutAKeyring)
{
    phone.secrets.hasKeyring = false;
    signIn(userWithOneCard);
    EXPECT_EQ(Constants::authToken, userWithOneCard.token);
}

TEST_F(AccountSync, WorkThatOutlastsItsSessionBringsNothingBack)
{
    signIn(userWithOneCard);
    test::Answer<bool> fetched, saved;
    AccountsData::execute(&fetched, fetched.callback());
    AccountsData::saveData(UserRecord(*Constants::accountDetailsData), &saved, saved.callback());
    // No events are awaited between starting the two jobs and ending the session, so their answers
    // arrive for a session that is over and must report false.
    Session::end(Runtime::owner());

    EXPECT_FALSE(fetched.wait());
    EXPECT_FALSE(saved.wait());
    EXPECT_THAT(query(u"SELECT id FROM user UNION SELECT id FROM user_cards"_s), IsEmpty());
    EXPECT_FALSE(Constants::accountDetailsData || Constants::myCardsData);
    EXPECT_EQ(phone.secrets.entry, QString());
}

TEST_F(AccountSync, TheEndOfASessionKeepsWhatWasSentToEveryone)
{
    signIn(userWithOneCard);
    // Row 1 was meant for everyone and survives. Row 2 has user_specific set and goes with the
    // session.
    query(u"INSERT INTO notifications (id, user_specific) VALUES (1, 0), (2, 1)"_s);

    EXPECT_TRUE(test::await<bool>(Session::end));
    EXPECT_THAT(query(u"SELECT id FROM notifications"_s), ElementsAre(u"1"_s));
}

TEST_F(AccountSync, AKilledProcessLeavesOneWholeAccount)
{
    if (ChildTest::isChild()) {
        // The child writes into the folder of its parent, which passed the path as an argument.
        phone.device.storage = ChildTest::argument();
        restart();
        Session::begin(userWithOneCard.token);
        saveForEver();
        // The condition never comes true. Waiting for it keeps events running, and with them the
        // saves, until the parent kills the process.
        ASSERT_TRUE(test::waitUntil([] { return false; }));
    }

    for (int round = 0; round < 20; ++round) {
        // The parent gives up its own runtime first, so that the child works on the database
        // alone.
        runtime.reset();
        ChildTest child(ChildTest::Bus::None, phone.device.storageFolder().path());
        // One complete save has to exist before the kill, or there would be no whole account to
        // find afterwards.
        ASSERT_TRUE(child.waitForOutput("saved"));
        // A random pause below 40 ms makes the kills of the twenty rounds land at different points
        // of a save.
        QThread::usleep(QRandomGenerator::global()->bounded(40'000));
        child.kill();

        restart();
        ASSERT_THAT(query(u"PRAGMA integrity_check"_s), ElementsAre(u"ok"_s));
        // The user and its cards carry the same version number, so the join counts 300 only if
        // they come from one save. User 8 beside cards of version 7 would give 0.
        ASSERT_THAT(query(u"SELECT COUNT(*) FROM user_cards JOIN user ON bank_name = username"_s),
                    ElementsAre(QString::number(cardsPerVersion)));
    }
}
