#include "standin/StandinFixture.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace standin;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Adds the walk through paged lists and valid forms for a new user and a card, which tests send as
// they are or copy and spoil.
class StandinRoutes : public test::StandinFixture {
protected:
    /// Follows every page of a list under Dine in the United Arab Emirates.
    QList<QJsonValue> dine(const char* rest)
    {
        QList<QJsonValue> offers;
        // Starts from a path and goes on with the server's `next` value. On the last page that
        // value is no string, so `toString` gives an empty one and the loop ends.
        for (QString next = u"/api/v1/offer/category/5/country/AE"_s + QString::fromUtf8(rest);
             !next.isEmpty();) {
            const Answer page = get(next);
            EXPECT_EQ(page.status, 200);
            // Checked on each page, so a list that ignored paging would fail here even if its
            // records were right.
            EXPECT_LE(page[u"results"].toArray().size(), sample::pageSize);
            for (const QJsonValue offer : page[u"results"].toArray())
                offers.append(offer);
            next = page[u"next"].toString();
        }
        return offers;
    }

    QStringList dineMerchants(const char* rest)
    {
        QStringList names;
        for (const QJsonValue& offer : dine(rest))
            names.append(offer[u"merchant"][u"name"].toString());
        return names;
    }

    Answer signIn(const QString& email, const QString& password)
    {
        return send("POST", "/api/v1/rest-auth/login/", {{u"email"_s, email}, {u"password"_s, password}});
    }

    // Must stay above `newUser`, whose initializer reads it.
    const QString password = u"a long secret"_s;
    QJsonObject newUser{{u"first_name"_s, u"Sami"_s},
                        {u"last_name"_s, u"Aziz"_s},
                        {u"email"_s, u"sami@example.com"_s},
                        {u"birth_date"_s, u"1990-3-7"_s},
                        {u"country"_s, u"QA"_s},
                        {u"phone"_s, u"+390655501"_s},
                        {u"gender"_s, u"M"_s},
                        {u"password1"_s, password},
                        {u"password2"_s, password}};
    QJsonObject duneGold{{u"card_type"_s, u"CC"_s},
                         {u"color"_s, 0xDD1000},
                         {u"bank"_s, sample::duneBank},
                         {u"card"_s, sample::duneGold},
                         {u"expiry"_s, u"2031-3-1"_s}};
};

TEST_F(StandinRoutes, ATokenServesFromSignInToSignOut)
{
    EXPECT_EQ(get("/api/v1/offer/1/").status, 401);
    // Another user's password is a bad form (400), whereas a missing or expired token is 401.
    EXPECT_EQ(signIn(userWithOneCard.email, userWithoutCards.password).status, 400);

    const QString key = signIn(userWithOneCard.email, userWithOneCard.password)[u"key"].toString();
    EXPECT_EQ(key, userWithOneCard.token);
    token = key;
    EXPECT_EQ(get("/api/v1/rest-auth/user/")[u"mycards_set"][0][u"card_name"], u"Dune Gold"_s);

    send("POST", "/api/v1/rest-auth/logout/", {{u"token"_s, key}});
    EXPECT_EQ(get("/api/v1/rest-auth/user/").status, 401);
    EXPECT_EQ(get("/api/v1/lounge/country/AE/").status, 401);
}

TEST_F(StandinRoutes, PagesHoldEveryOfferOnceByDistance)
{
    server->addOffers(14);
    const auto offers = dine("/lat/25.2048/long/55.2708/");

    ASSERT_EQ(offers.size(), 40);
    EXPECT_EQ(offers[0][u"id"], sample::completeOffer);
    EXPECT_EQ(offers[0][u"distance"], 0.4);
    // Strictly rising distances prove the order and also that no offer came twice, since a repeat
    // would have an equal distance.
    for (int i = 1; i < offers.size(); ++i)
        EXPECT_LT(offers[i - 1][u"distance"].toDouble(), offers[i][u"distance"].toDouble());
    // From a second position the nearest offer is about 868 km away, so distances follow the
    // coordinates in the path.
    EXPECT_NEAR(dine("/lat/24.7136/long/46.6753/")[0][u"distance"].toDouble(), 868, 5);
}

TEST_F(StandinRoutes, ListsNarrowBySearchAndByCards)
{
    // The search ignores case and decodes `%20`: "PIZZA al" finds "Pizza al Volo".
    EXPECT_THAT(dineMerchants("/lat/0/long/0/search/PIZZA%20al"), ElementsAre(u"Pizza al Volo"_s));
    // An encoded slash belongs to the search term. The reply is an empty list with status 200,
    // which `dine` checks, and not an unknown route.
    EXPECT_THAT(dineMerchants("/lat/0/long/0/search/a%2Fb"), ElementsAre());
    EXPECT_EQ(get("/api/v1/lounge/country/AE/search/dxb")[u"count"], 2);

    const QStringList withDuneGold = dineMerchants("/cards/1,101/lat/0/long/0/");
    // More than one page is needed here, so that the card filter is also tested on pages reached
    // through `next`.
    EXPECT_GT(withDuneGold.size(), sample::pageSize);
    EXPECT_THAT(withDuneGold, Contains(u"Corner Karak"_s)) << "given by the parent card";
    EXPECT_THAT(withDuneGold, Not(Contains(u"Olive & Thyme"_s))) << "given by another bank";
}

TEST_F(StandinRoutes, SignUpNamesEachFieldThatIsWrong)
{
    // Each entry spoils one field of a valid form: a blank name, an address already taken though
    // written in capitals, 30 February, a repeated password that differs.
    const std::pair<QString, QString> mistakes[] = {
        {u"first_name"_s, u" "_s},
        {u"email"_s, u"sami"_s},
        {u"email"_s, userWithOneCard.email.toUpper()},
        {u"birth_date"_s, u"1990-2-30"_s},
        {u"country"_s, u"ZZZZ"_s},
        {u"phone"_s, u"+971x"_s},
        {u"gender"_s, u"?"_s},
        {u"password2"_s, u"another"_s},
    };
    for (const auto& [field, value] : mistakes) {
        // A fresh copy each time, so that mistakes do not add up and the answer can be expected to
        // name exactly one field.
        QJsonObject form = newUser;
        form[field] = value;
        const Answer answer = send("POST", "/api/v1/rest-auth/registration/", form);
        EXPECT_EQ(answer.status, 400);
        EXPECT_THAT(answer.keys(), ElementsAre(field));
    }
}

TEST_F(StandinRoutes, ACardIsSavedOnceAndOnlyItsOwnerChangesIt)
{
    token = userWithoutCards.token;
    // The first save happens inside this expression, and its id becomes part of the card's path.
    // The same form sent again below is therefore the duplicate.
    const QString card =
        u"/api/v1/mycards/%1/"_s.arg(send("POST", "/api/v1/mycards/", duneGold)[u"id"].toInt());
    EXPECT_EQ(send("POST", "/api/v1/mycards/", duneGold)[u"non_field_errors"][0],
              u"The fields card, bank, card_type, user must make a unique set."_s);
    // Saving a card over itself is no duplicate, and the expiry "2031-3-1" comes back padded.
    EXPECT_EQ(send("PUT", card, duneGold)[u"expiry"], u"2031-03-01"_s);

    token = userWithOneCard.token;
    // To another user the card does not exist, hence 404 and not a refusal that would reveal it.
    EXPECT_EQ(send("DELETE", card).status, 404);
    token = userWithoutCards.token;
    EXPECT_EQ(send("DELETE", card).status, 204);
    EXPECT_EQ(server->account(userWithoutCards).value(u"mycards_set"), QJsonArray());
}

TEST_F(StandinRoutes, TheStateFileKeepsAccountsButNoSecret)
{
    const QTemporaryDir folder;
    // The folder `new` does not exist yet, so the server has to create it before it can store
    // anything.
    const ServerOptions options{.stateFile = folder.filePath(u"new/state.json"_s)};
    server.emplace(options);
    token = send("POST", "/api/v1/rest-auth/registration/", newUser)[u"key"].toString();
    send("POST", "/api/v1/mycards/", duneGold);

    // `emplace` destroys the running server before it constructs the next, so what follows can
    // only come from the file. The token issued earlier still works, although the file must not
    // contain it.
    server.emplace(options);
    const Answer account = get("/api/v1/rest-auth/user/");
    EXPECT_EQ(account[u"country"][u"name"], u"Qatar"_s);
    // The dialling code comes from the number, not from the country: "+390655501" splits into 39
    // and "0655501", whose leading zero is kept, although the country is Qatar.
    EXPECT_EQ(account[u"phone_country_code"], 39);
    EXPECT_EQ(account[u"phone_national_number"], u"0655501"_s);
    EXPECT_EQ(account[u"mycards_set"][0][u"expiry"], u"2031-03-01"_s);
    EXPECT_EQ(signIn(u"sami@example.com"_s, password).status, 200);

    QFile file(options.stateFile);
    ASSERT_TRUE(file.open(QFile::ReadWrite));
    const QString stored = QString::fromUtf8(file.readAll());
    for (const QString& secret : {password, token, userWithOneCard.password})
        EXPECT_FALSE(stored.contains(secret));

    // Ten bytes cannot hold the stored state. A damaged file must stop the server from starting,
    // not pass for an empty one.
    file.resize(10);
    EXPECT_THROW(Server{options}, std::runtime_error);
}

TEST_F(StandinRoutes, EveryAddressInARecordLeadsSomewhere)
{
    token = userWithFullWallet.token;
    QString records;
    // The raw replies are joined as text, so addresses are found in whatever field they stand.
    for (const char* path : {"offer/1/", "offer/2/", "offer/3/", "lounge/1/", "card/", "rest-auth/user/"})
        records += QString::fromUtf8(get("/api/v1/"_ba + path).body);

    // These two are added by hand to those that the records name. The set drops addresses that
    // occur more than once.
    QSet<QString> addresses{server->address("/media/banner.png"),
                            server->address("/tiles/14/10707/7006.png")};
    for (const auto& match : QRegularExpression(u"http://[^\"]+"_s).globalMatch(records))
        addresses.insert(match.captured());
    // Without this, the loop would also pass if the pattern matched nothing.
    EXPECT_GT(addresses.size(), 20);
    for (const QString& address : addresses) {
        const Answer answer = get(address);
        EXPECT_EQ(answer.status, 200) << address.toStdString();
        // Works both ways: an address ending in .png must decode as a PNG image, and any other
        // must not.
        EXPECT_EQ(QImage::fromData(answer.body, "PNG").isNull(), !address.endsWith(u".png"))
            << address.toStdString();
    }
}

TEST_F(StandinRoutes, AWebFormNeedsTheSitesToken)
{
    const QJsonObject report{{u"webform_id"_s, u"report_offer"_s}, {u"message"_s, u"Thumbs Up"_s}};
    // `csrfToken` is still empty here, so the header is sent without a value and the form is
    // refused.
    EXPECT_EQ(send("POST", "/webform_rest/submit", report).status, 403);
    csrfToken = get("/rest/session/token").body;
    EXPECT_EQ(send("POST", "/webform_rest/submit", report).status, 200);
}

TEST_F(StandinRoutes, BulkCatalogIsServedWhole)
{
    token = userWithoutCards.token;
    const auto count = [&](const char* path) {
        // Counts the top-level array of a single reply, so records left for a further page would
        // be missing from the sum.
        return QJsonDocument::fromJson(get(path).body).array().size();
    };
    const auto banks = count("/api/v1/bank/");
    const auto products = count("/api/v1/card/");

    server->addCatalog(500, 5000);
    EXPECT_EQ(count("/api/v1/bank/"), banks + 500);
    EXPECT_EQ(count("/api/v1/card/"), products + 5000);
}

} // namespace
