/*
 * Sends real HTTP requests to a simulated server and checks what arrives there: headers, encoded
 * paths and queries, and the fields of analytics hits. It also checks that secrets are masked in
 * the log and when the connectivity probe counts as passed. The helpers get() and probe() turn
 * calls that answer later into plain return values by waiting for the answer.
 */
#include "data/Analytics.h"
#include "data/ConnectionChecker.h"
#include "platform/Log.h"
#include "support/ServicesFixture.h"

using namespace tavolin;

namespace {

using ApiRequests = test::ServicesFixture;
using AnalyticsHits = test::ServicesFixture;
using ConnectivityProbe = test::ServicesFixture;

template <typename Address>
HttpReply get(const Address& address)
{
    return test::await<HttpReply>([&](auto* owner, auto done) { Api::get(address, owner, done); });
}

bool probe()
{
    return test::await<bool>([](QObject* owner, auto done) {
        auto* checker = new ConnectionChecker;
        // Both signals are connected before check() is called, so that neither outcome can be
        // missed.
        QObject::connect(checker, &ConnectionChecker::connectionSuccess, owner, [done] { done(true); });
        QObject::connect(checker, &ConnectionChecker::connectionError, owner, [done] { done(false); });
        checker->check();
    });
}

} // namespace

TEST_F(ApiRequests, CarryTheTokenOnlyWhileSignedInAndOnlyToTheApiOrigin)
{
    // Joins the two headers of the latest request with a bar, so a lone "|" means that neither was
    // sent.
    const auto headersOf = [](const standin::Server& receiver) {
        const standin::Request request = receiver.requests().last();
        return request.header("Authorization") + u'|' + request.header("Content-Type");
    };
    get(u"/offer/"_s);
    EXPECT_EQ(headersOf(server), u"|"_s);

    // The blank and the line break around the token are removed before it goes into the header,
    // where a line break would end the line.
    Session::begin(u" api-test-token\n"_s);
    get(QUrl(server.address("/api/v1/offer/?page=2&q=a%2Bb")));
    EXPECT_EQ(headersOf(server), u"Token api-test-token|application/json"_s);
    // The plus sign has to stay encoded as %2B, because a bare plus in a query is often read as a
    // blank.
    EXPECT_EQ(server.requests().last().query.toString(QUrl::FullyEncoded), u"page=2&q=a%2Bb"_s);

    test::await<HttpReply>(
        [](auto* owner, auto done) { Api::post(u"/x/"_s, {}, owner, done, Api::Token::Omit); });
    EXPECT_EQ(headersOf(server), u"|application/json"_s);

    // A second server has an origin of its own, so it gets neither header, although the path is
    // the same and the session still runs.
    const standin::Server other;
    get(QUrl(other.address("/api/v1/offer/")));
    EXPECT_EQ(headersOf(other), u"|"_s);
}

TEST_F(ApiRequests, EncodedTextStaysOneSegment)
{
    get(u"/search/%1/"_s.arg(Api::encoded(u"a/../b?c#d é"_s)));
    // With its slashes encoded, "a/../b" cannot climb out of the search path, and "?" and "#"
    // cannot begin a query or fragment.
    EXPECT_EQ(server.requests().last().path, u"/api/v1/search/a%2F..%2Fb%3Fc%23d%20%C3%A9/"_s);
}

TEST_F(ApiRequests, SecretsThatAServerEchoesStayOutOfTheLog)
{
    Session::begin(u"echoed-session-token"_s);
    platform::Log::write(u"Refused %1 %2 %3"_s.arg(Constants::authToken, Constants::googe_map_api,
                                                   Constants::ipLocationAccessKey));
    EXPECT_EQ(log.text(), u"Refused *** *** ***\n"_s);
}

TEST_F(ConnectivityProbe, PassesOnlyOnASuccessWithABody)
{
    EXPECT_TRUE(probe());
    // Forbidding caches makes sure that a stored copy cannot pass for a working connection.
    EXPECT_TRUE(server.requests("GET /").value(0).header("Cache-Control").contains(u"no-cache"));
    // An empty body fails even with a success status, and the 503 below fails even with a body.
    server.faults().answer("*", "");
    EXPECT_FALSE(probe());
    server.faults().answer("*", "Down for repairs", 503);
    EXPECT_FALSE(probe());
    server.stop();
    EXPECT_FALSE(probe());
}

TEST_F(AnalyticsHits, ArriveInOrderWithOnlyWhatWasGiven)
{
    Analytics::sendEvent(u"app"_s, u"open"_s);
    Analytics::sendHit(u"Terms & more"_s);
    Analytics::sendEvent(u"user"_s, u"login"_s, u"a+b"_s, 0);
    awaitRequest("POST /collect", 3);

    QStringList hits;
    for (const standin::Request& hit : server.requests("POST /collect")) {
        EXPECT_EQ(hit.formField("tid"), u"UA-123456789-1"_s);
        QStringList fields;
        for (const char* name : {"t", "cd", "ec", "ea", "el", "ev"})
            fields.append(hit.formField(name));
        hits.append(fields.join(u'|'));
    }
    // The order is t, cd, ec, ea, el, ev. An event after a screen view carries that screen's name,
    // which the first event still lacks. A value of 0 is sent, while a value not given leaves its
    // field empty.
    EXPECT_THAT(hits,
                testing::ElementsAre(u"event||app|open||"_s, u"screenview|Terms & more||||"_s,
                                     u"event|Terms & more|user|login|a+b|0"_s));
}

TEST_F(AnalyticsHits, AreNotSentWithoutAProperty)
{
    platform::AnalyticsTracker tracker(server.address(), {}, phone.device);
    tracker.sendScreenView(u"Home"_s);
    // Gives a request sent by mistake the time to arrive before the list is checked.
    settle();
    EXPECT_TRUE(server.requests().isEmpty());
}
