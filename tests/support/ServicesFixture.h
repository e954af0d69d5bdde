#pragma once

#include "data/AccountsData.h"
#include "data/Api.h"
#include "data/Constants.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "support/Answer.h"
#include "support/Database.h"
#include "support/FakePhone.h"
#include "support/LogRecorder.h"
#include "support/Network.h"
#include "support/Printers.h"
#include "support/StandinSettings.h"

namespace test {

/// A run of the application without a window: its tables exist, and the stand-in is every server.
class ServicesFixture : public testing::Test {
protected:
    ServicesFixture()
    {
        restart();
        buildDatabase();
    }

    void restart()
    {
        runtime.reset();
        runtime.emplace(settingsFor(server), phone.facilities());
    }

    bool fetchAccount() { return await<bool>(tavolin::AccountsData::execute); }

    void signIn(const standin::SampleUser& user)
    {
        tavolin::Session::begin(user.token);
        ASSERT_TRUE(fetchAccount());
    }

    /// The first request on the route, or the one with this number, once it has arrived.
    standin::Request awaitRequest(QAnyStringView route, int count = 1)
    {
        EXPECT_TRUE(waitUntil([&] { return server.requests(route).size() >= count; }))
            << route.toString().toStdString();
        return server.requests(route).value(count - 1);
    }

    /// Waits until every request that was made has been answered or is being held, and every batch has run.
    void settle()
    {
        EXPECT_TRUE(waitUntil([this] { return requestsUnderWay() == server.faults().held(); }));
        query(u"SELECT 1"_s);
    }

    LogRecorder log;
    standin::Server server;
    FakePhone phone;
    std::optional<tavolin::Runtime> runtime;
};

} // namespace test
