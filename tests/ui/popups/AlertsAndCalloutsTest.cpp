/*
 * Checks how alerts, callouts and toasts come and go: what closes each of them, where a callout is
 * placed and in which order toasts appear. The tests use the plain stage fixture under three names
 * and watch the pop-ups through the texts on show, their bounds and guarded pointers.
 */
#include "display/Quad.h"
#include "support/StageTest.h"
#include "ui/native/Dialogs.h"
#include "ui/popups/Alert.h"
#include "ui/popups/Callout.h"
#include "ui/popups/ProgressAlert.h"

using namespace Qt::StringLiterals;
using display::Quad;
using display::Seconds;
using namespace ui;

namespace {

using Alerts = test::StageTest;
using Callouts = test::StageTest;
using Toasts = test::StageTest;

TEST_F(Alerts, OnlyAButtonClosesAnAlert)
{
    int confirmed = 0;
    Alert::show(root, {.title = u"Confirm"_s, .buttons = {{u"Yes"_s, [&] { ++confirmed; }}, {u"No"_s}}});
    EXPECT_TRUE(user.tap(QPointF(5, 5)).back().showsNow("Confirm"));
    EXPECT_FALSE(user.tap("Yes").showsNow("Confirm"));
    EXPECT_EQ(confirmed, 1);
}

TEST_F(Alerts, ProgressAlertLastsAsLongAsItsLastHandle)
{
    std::function<void()> callback;
    {
        const ProgressAlert progress(u"Saving"_s, u"Please wait"_s);
        // The lambda holds a copy of the handle, so the alert outlives the scope of the first one.
        // Clearing the callback destroys the last copy and closes the alert.
        callback = [progress] {};
    }
    EXPECT_TRUE(user.showsNow("Saving"));
    callback = nullptr;
    EXPECT_FALSE(user.showsNow("Saving"));
}

TEST_F(Callouts, StandsClearOfItsOriginAndWithinTheStage)
{
    auto* origin = root->add<Quad>(40, 40);
    // These put the 40 by 40 origin into each corner of the 375 by 667 stage: 375 - 40 = 335 and
    // 667 - 40 = 627.
    for (const QPointF corner : {QPointF(0, 0), QPointF(335, 0), QPointF(0, 627), QPointF(335, 627)}) {
        origin->setPosition(corner);
        user.settle();
        const QPointer<Callout> callout = Callout::show(std::make_unique<Quad>(300, 200), origin);
        const QRectF bounds = user.settle().boundsOf(callout);
        EXPECT_TRUE(QRectF(0, 0, 375, 667).contains(bounds));
        EXPECT_FALSE(bounds.intersects(user.boundsOf(origin)));
        user.tap(bounds.center());
        EXPECT_TRUE(callout);
        user.back();
        EXPECT_FALSE(callout);
    }
}

TEST_F(Toasts, EachIsShownInTurnAndNoneTakesTouches)
{
    Dialogs::toast(u"First"_s);
    Dialogs::toast(u"Second"_s);
    // The texts are read after 2, 4 and 6 seconds, which find the first toast, the second and
    // none.
    EXPECT_EQ(user.advance(Seconds(2)).texts(), QStringList{u"First"_s});
    EXPECT_EQ(stage.hitTest(user.centerOf(user.find("First"))), nullptr);
    EXPECT_EQ(user.advance(Seconds(2)).texts(), QStringList{u"Second"_s});
    EXPECT_EQ(user.advance(Seconds(2)).texts(), QStringList());
}

} // namespace
