/*
 * Steps the shared tween engine by hand and records what its callbacks receive, so that exact
 * progress values can be expected without waiting. Animations and delayed calls go through the
 * same engine and belong to an owner object. Two tests switch to the real clock, one to see that
 * time runs and one to see that suspending stops it.
 */
#include "display/TweenEngine.h"
#include "support/Printers.h"
#include "support/Wait.h"

using namespace display;
using testing::DoubleEq;
using testing::DoubleNear;
using testing::ElementsAre;

namespace {

class Tweens : public testing::Test {
protected:
    // The engine is a single instance that outlives each test, so the clock chosen here has to be
    // put back afterwards.
    void SetUp() override { engine.setClock(TweenEngine::Clock::Manual); }
    void TearDown() override { engine.setClock(TweenEngine::Clock::Real); }

    TweenEngine& engine = TweenEngine::instance();
    QObject owner;
};

TEST_F(Tweens, WaitsThenFollowsItsCurveToExactlyOne)
{
    std::vector<qreal> seen;
    int completions = 0;
    animate(&owner,
            {.duration = 1s,
             .ease = Ease::Out,
             .delay = 0.5s,
             .onUpdate = [&](qreal progress) { seen.push_back(progress); },
             .onComplete = [&] { ++completions; }});
    // The first step only uses up the delay and reports nothing. The second is halfway, where the
    // curve gives 1 - 0.5³ = 0.875. The third overshoots by far yet reports exactly 1, and the
    // fourth finds nothing left to run.
    for (const auto time : {0.5s, 0.5s, 9.0s, 1.0s})
        engine.advance(time);

    EXPECT_THAT(seen, ElementsAre(DoubleEq(0.875), 1));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(engine.isAnimating());
}

TEST_F(Tweens, ACallbackMayCancelDestroyAndStartOthers)
{
    auto doomed = std::make_unique<QObject>();
    TweenHandle cancelled;
    QStringList calls;
    // All three calls fall due in the same step, and the first removes the other two while the
    // engine is still going through them. The handle is captured by reference because it is filled
    // only afterwards. The call started with no delay waits for the next step.
    delayCall(&owner, 1s, [&] {
        cancelled.cancel();
        doomed.reset();
        delayCall(&owner, 0s, [&] { calls << u"started"_s; });
    });
    cancelled = delayCall(&owner, 1s, [&] { calls << u"cancelled"_s; });
    delayCall(doomed.get(), 1s, [&] { calls << u"orphaned"_s; });

    engine.advance(1s);
    EXPECT_TRUE(calls.isEmpty());
    engine.advance(0s);
    EXPECT_THAT(calls, ElementsAre(u"started"_s));
}

TEST_F(Tweens, WhileSuspendedTimeStandsStillForEitherClock)
{
    std::vector<qreal> seen;
    bool called = false;
    animate(&owner, {.duration = 1s, .onUpdate = [&](qreal progress) { seen.push_back(progress); }});
    delayCall(&owner, 0.5s, [&] { called = true; });
    engine.advance(0.25s);
    engine.suspend();
    engine.advance(1s);
    // Neither the manual second nor 200 real milliseconds may count. Afterwards 0.25 + 0.25 gives
    // 0.5, which is also when the delayed call falls due.
    engine.setClock(TweenEngine::Clock::Real);
    EXPECT_FALSE(test::waitUntil([&] { return seen.size() > 1 || called; }, std::chrono::milliseconds(200)));

    engine.setClock(TweenEngine::Clock::Manual);
    engine.resume();
    engine.advance(0.25s);
    EXPECT_THAT(seen, ElementsAre(DoubleNear(0.25, 1e-9), DoubleNear(0.5, 1e-9)));
    EXPECT_TRUE(called);
}

TEST_F(Tweens, TheRealClockRunsAnimationsAndDelayedCalls)
{
    engine.setClock(TweenEngine::Clock::Real);
    bool done = false;
    // The animation starts inside a delayed call, so the real clock must keep running from one to
    // the other.
    delayCall(&owner, 0.02s, [&] {
        animate(&owner, {.duration = 0.05s, .onUpdate = [](qreal) {}, .onComplete = [&] { done = true; }});
    });
    EXPECT_TRUE(test::waitUntil([&] { return done; }));
}

} // namespace
