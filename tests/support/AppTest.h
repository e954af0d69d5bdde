#pragma once

#include "support/App.h"

#include <gmock/gmock.h>

namespace test {

/// The fixture for a screen or a journey:
///
///     app.signIn(userWithOneCard).goTo("My Cards").tapHeader(Right);
///     EXPECT_EQ(app.screen(), u"myCardsAdd"_s);
class AppTest : public testing::Test {
protected:
    using enum ui::Side;

    standin::Server server;
    FakePhone phone;
    App app{server, phone};
};

} // namespace test
