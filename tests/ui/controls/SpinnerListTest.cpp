/*
 * Turns a wheel of numbered rows and checks that it comes to rest with the selected row in its
 * middle. addWheel makes the wheel 250 high with rows of 50, so five rows show and the middle lies
 * at 125. Selection and scroll position are two sides of one state: scrolling chooses a row, and
 * choosing a row scrolls.
 */
#include "support/StageTest.h"
#include "ui/controls/SpinnerList.h"

namespace ui {

namespace {

class SpinnerListTest : public test::StageTest {
protected:
    SpinnerList* addWheel(int count)
    {
        QStringList texts;
        for (int number = 0; number < count; ++number)
            texts << QString::number(number);
        auto* wheel = root->add<SpinnerList>(texts);
        wheel->setExplicitSize(100, 250);
        wheel->setItemRenderer([] { return std::make_unique<ItemRenderer>(); },
                               [](ItemRenderer& row, const QString& text) {
                                   row.setExplicitHeight(50);
                                   row.setLabel(text);
                               });
        user.settle();
        return wheel;
    }
};

TEST_F(SpinnerListTest, RestsWithTheSelectedRowInItsMiddle)
{
    SpinnerList* wheel = addWheel(10);
    EXPECT_EQ(user.centerOf(user.find("0")).y(), 125);

    // The drag of 180 covers more than three rows and less than four, so the wheel has to settle
    // on a whole row, here 3.
    user.drag({50, 240}, {50, 60});
    EXPECT_EQ(wheel->selectedIndex(), 3);
    EXPECT_EQ(user.centerOf(user.find("3")).y(), 125);

    // The last row reaches the middle too, although no rows follow it.
    wheel->setSelectedIndex(9);
    EXPECT_EQ(user.centerOf(user.settle().find("9")).y(), 125);
}

TEST_F(SpinnerListTest, OneFlickPassesDecades)
{
    SpinnerList* wheel = addWheel(200);
    // The finger covers 240, fewer than five rows. Getting past row 15 therefore takes the
    // momentum after the release.
    user.press({50, 245}).moveTo({50, 5}).release();
    ASSERT_TRUE(user.eventually([&] { return !wheel->isScrolling(); }));
    EXPECT_GE(wheel->selectedIndex(), 15);
    // Row 0 is in the middle at position 0, so a wheel at rest stands at its index times 50.
    EXPECT_EQ(wheel->scrollPosition().y(), wheel->selectedIndex() * 50);
}

TEST_F(SpinnerListTest, EmptyWheelTakesTouches)
{
    SpinnerList* wheel = addWheel(0);
    // Keeps scrolling switched on, so that the drag is tried on a wheel with nothing to scroll.
    wheel->setVerticalScrollPolicy(ScrollPolicy::On);
    user.tap(wheel).drag({50, 200}, {50, 100});
    EXPECT_EQ(wheel->selectedIndex(), NO_ITEM);
}

} // namespace

} // namespace ui
