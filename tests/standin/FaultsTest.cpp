#include "standin/StandinFixture.h"

#include <QTcpSocket>

namespace {

using StandinFaults = test::StandinFixture;

TEST_F(StandinFaults, RequestsAreRecordedAsTheyArrived)
{
    token = standin::userWithOneCard.token;
    get("/");
    send("POST", "/a%2Fb?key=1", {{u"x"_s, 2}});

    EXPECT_EQ(server->requests().size(), 2);
    const auto posts = server->requests("POST /a*");
    ASSERT_EQ(posts.size(), 1);
    // The path is kept percent-encoded and without its query, so an encoded slash stays distinct
    // from a separator.
    EXPECT_EQ(posts[0].path, u"/a%2Fb"_s);
    EXPECT_EQ(posts[0].query.queryItemValue(u"key"_s), u"1"_s);
    EXPECT_EQ(posts[0].header("Authorization"), u"Token "_s + token);
    EXPECT_EQ(posts[0].json().value(u"x"), 2);

    server->forgetRequests();
    EXPECT_TRUE(server->requests().isEmpty());
}

TEST_F(StandinFaults, TheLatestFaultOfARouteHoldsUntilCleared)
{
    standin::Faults& faults = server->faults();
    const QByteArray whole = get("/check").body;

    faults.fail("GET /che*", 503);
    EXPECT_EQ(get("/check").status, 503);
    EXPECT_EQ(get("/terms").status, 200);

    faults.answer("GET /check", "<html>");
    EXPECT_EQ(get("/check").body, "<html>"_ba);

    faults.rewrite("GET /check", [](const QJsonValue& reply) { return reply[u"latitude"]; });
    EXPECT_EQ(get("/check").body, "25.2048"_ba);

    faults.cutShort("GET /check");
    const Answer cut = get("/check");
    EXPECT_TRUE(cut.failed);
    // The status line arrives before the body breaks off, hence 200 together with an error. The
    // dropped connection below has no status attribute, which reads as 0.
    EXPECT_EQ(cut.status, 200);

    faults.drop("GET /check");
    const Answer dropped = get("/check");
    EXPECT_TRUE(dropped.failed);
    EXPECT_EQ(dropped.status, 0);

    faults.clear();
    EXPECT_EQ(get("/check").body, whole);
}

TEST_F(StandinFaults, ALaterReplyOvertakesAHeldOne)
{
    server->faults().holdNext("GET /version-ios");
    QNetworkReply* slow = begin("GET", "/version-ios");
    ASSERT_TRUE(test::waitUntil([&] { return server->faults().held() == 1; }));

    // The held reply was composed before this change, so it still ends as 1.0.0 after the later
    // request has read 2.1.0.
    server->setRequiredVersion(u"2.1.0"_s);
    EXPECT_EQ(get("/version-ios").body, "2.1.0\n"_ba);
    EXPECT_FALSE(slow->isFinished());

    server->faults().release("GET /version-ios");
    EXPECT_EQ(finish(slow).body, "1.0.0\n"_ba);
}

TEST_F(StandinFaults, StopBreaksHeldRepliesStreamsAndSilentConnections)
{
    QTcpSocket silent;
    // Connects but sends no request, so `stop` has to break a connection that has no reply to
    // finish.
    silent.connectToHost(u"127.0.0.1"_s, QUrl(server->address()).port());
    server->faults().hold("GET /check");
    QNetworkReply* held = begin("GET", "/check");
    begin("GET", "/push/stream");
    ASSERT_TRUE(
        test::waitUntil([&] { return server->faults().held() == 1 && server->listeningDevices() == 1; }));

    const auto before = std::chrono::steady_clock::now();
    server->stop();
    EXPECT_LT(std::chrono::steady_clock::now() - before, 4s); // Below every time-out that it could wait for.
    EXPECT_TRUE(finish(held).failed);
    EXPECT_TRUE(get("/").failed);

    server->start();
    // Also shows that the hold set above does not outlast the restart, or this request would get
    // no reply.
    EXPECT_EQ(get("/check").status, 200);
}

TEST_F(StandinFaults, ATakenPortIsRefused)
{
    EXPECT_THROW(standin::Server({.port = quint16(QUrl(server->address()).port())}), std::runtime_error);
}

} // namespace
