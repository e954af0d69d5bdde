/*
 * Runs the exchanges against a range of failures and checks that the application keeps its stored
 * state, shows no lasting progress alert and finds its way home. A test first prepares the
 * application, then sets the fault on the route, and only then causes the request, so that the
 * preparation itself meets a working server. One test goes without a fault to show that the path
 * reaches the route, and another lets the reply arrive when its screen is gone.
 */
#include "journeys/faults/Exchanges.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;
using standin::Reply;
using standin::Server;
using test::Exchange;
using test::Trial;

namespace {

struct Fault {
    /// A reply that arrives whole and with a good status fails only where its body is checked.
    enum class Flaw { Delivery, Body };

    const char* name;
    Flaw flaw;
    void (*inflict)(Server&, const char* route);
};

// By way of a redirect, so that the other routes go on working.
void refuseConnection(Server& server, const char* route)
{
    // Status 307 makes the client repeat the request with the same method at port 1 of this
    // machine, where normally nothing listens.
    server.faults().answer(route, Reply{.status = 307, .headers = {{"Location", "http://127.0.0.1:1/"}}});
}

void answerWithHtml(Server& server, const char* route)
{
    const QByteArray page = "<!DOCTYPE html>\r\n<html><body>Join the network. Portal 9.9.9</body></html>\r\n";
    server.faults().answer(route, Reply{.contentType = "text/html", .body = page});
}

void swapJsonType(Server& server, const char* route)
{
    // The outer type is swapped both ways: [1] becomes {"results":[1]}, and {"a":1} becomes
    // [{"a":1}].
    server.faults().rewrite(route, [](const QJsonValue& reply) {
        return reply.isArray() ? QJsonValue(QJsonObject{{u"results"_s, reply}}) : QJsonArray{reply};
    });
}

using enum Fault::Flaw;

// Each fault is tried on a Trial of its own, so the first may stop the whole server without harm
// to the rest.
constexpr Fault FAULTS[]{
    {"every connection refused", Delivery, [](Server& server, const char*) { server.stop(); }},
    {"this connection refused", Delivery, refuseConnection},
    {"status 500", Delivery, [](Server& server, const char* route) { server.faults().fail(route); }},
    {"a cut-off body", Delivery, [](Server& server, const char* route) { server.faults().cutShort(route); }},
    {"an HTML body", Body, answerWithHtml},
    {"the wrong JSON type", Body, swapJsonType},
};

class ExchangeFaults : public testing::TestWithParam<Exchange> {
protected:
    void prepare(Trial& trial) const
    {
        exchange.prepare(trial);
        trial.rest();
        // Requests made on the way here are dropped, so those counted later come from cause().
        trial.server.forgetRequests();
    }

    void cause(Trial& trial) const
    {
        exchange.cause(trial);
        trial.rest();
    }

    static void expectRecovery(Trial& trial)
    {
        trial.expectNoProgressAlert();
        trial.expectSoundTexts();
        trial.expectWayHome();
    }

    const Exchange& exchange = GetParam();
};

// Without this, the others could pass on a path that never comes to the exchange.
TEST_P(ExchangeFaults, WithoutAFaultItTakesEffect)
{
    Trial trial;
    prepare(trial);
    cause(trial);
    EXPECT_FALSE(trial.server.requests(exchange.route).isEmpty());
    // Where success cannot be seen, the request itself has to do as proof.
    EXPECT_TRUE(!exchange.tookEffect || exchange.tookEffect(trial));
}

TEST_P(ExchangeFaults, FailureChangesNothingAndBlocksNothing)
{
    for (const Fault& fault : FAULTS) {
        SCOPED_TRACE(fault.name);
        Trial trial;
        prepare(trial);
        // Taken after the preparation and before the action, so a difference can only come from
        // the failed exchange.
        const QStringList stored = trial.storedState();
        fault.inflict(trial.server, exchange.route);
        cause(trial);
        // With an unchecked body, a bad body under a good status may pass for success, so then
        // only the recovery is tested.
        if (fault.flaw == Delivery || exchange.body == Exchange::Body::Checked) {
            EXPECT_EQ(trial.storedState(), stored);
            EXPECT_FALSE(exchange.tookEffect && exchange.tookEffect(trial));
        }
        expectRecovery(trial);
    }
}

TEST_P(ExchangeFaults, ReplyMayComeAfterItsScreenHasGone)
{
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "a failure" : "a success");
        Trial trial;
        prepare(trial);
        if (fails)
            trial.server.faults().fail(exchange.route);
        trial.server.faults().hold(exchange.route);
        cause(trial);
        // With no reply held back, the rest would pass without testing a late one.
        ASSERT_GT(trial.server.faults().held(), 0);

        // A tapped notification replaces the screen even beneath a progress alert.
        const QPointer screen = trial.app.activeScreen();
        emit trial.phone.push.notificationSelected();
        // The QPointer turns null once the screen is destroyed, so the replies are let go only
        // when nothing is left to receive them there.
        ASSERT_TRUE(trial.app.eventually([&] { return !screen; }));
        trial.releaseReplies();
        expectRecovery(trial);
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, ExchangeFaults, testing::ValuesIn(test::exchanges()),
                         [](const auto& test) { return test.param.name; });

} // namespace
