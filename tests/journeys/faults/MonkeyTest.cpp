// A short run by default. For a long one, or to repeat one outing:
//
//     MONKEY_SEED=1000 MONKEY_ACTIONS=12500 make test ONLY=Monkey
//
// Each of the eight tests then makes that many actions. MONKEY_TRACE=1 prints every action as it is made.

#include "journeys/faults/Monkey.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace {

constexpr int TESTS = 8;

/// Each outing starts afresh from a seed of its own, so that a failure late in a long run is quick to repeat.
constexpr int ACTIONS_PER_OUTING = 250;

int setting(const char* name, int usual)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : usual;
}

class MonkeyRun : public testing::TestWithParam<int> {
protected:
    void goOut(int seed, int actions)
    {
        std::cout << "Seed " << seed << std::endl; // Flushed, in case this is the last that is heard.
        test::Monkey monkey(seed);
        for (int count = 1; count <= actions; ++count) {
            const std::string action = monkey.act().toStdString();
            if (setting("MONKEY_TRACE", 0))
                std::cout << count << ": " << action << std::endl;
            ASSERT_FALSE(HasFailure()) << "At action " << count << ": " << action;
        }
        monkey.leave();
        screensSeen += monkey.screensSeen();
    }

    QSet<QString> screensSeen;
};

TEST_P(MonkeyRun, BreaksNothing)
{
    int seed = setting("MONKEY_SEED", 1) + GetParam();
    int actionsLeft = setting("MONKEY_ACTIONS", ACTIONS_PER_OUTING);
    for (; actionsLeft > 0 && !HasFailure(); actionsLeft -= ACTIONS_PER_OUTING, seed += TESTS)
        goOut(seed, std::min(actionsLeft, ACTIONS_PER_OUTING));

    std::cout << "Screens seen: " << screensSeen.values().join(u' ').toStdString() << '\n';
    EXPECT_GT(screensSeen.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Faults, MonkeyRun, testing::Range(0, TESTS));

} // namespace
