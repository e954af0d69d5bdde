/*
 * Drives the themed check box, switch and page indicator with simulated touches and checks
 * selection, position and halo together. Each test adds one control through the fixture and then
 * moves time forward in small steps, so that an effect can be caught halfway before settle() lets
 * it run out. A halo is recognised by the pool's two static textures, one for each state.
 */
#include "support/ThemedTest.h"
#include "theme/feedback/ToggleRadialEffectPool.h"
#include "ui/controls/Check.h"
#include "ui/controls/PageIndicator.h"
#include "ui/controls/ToggleSwitch.h"

#include <QSignalSpy>

using namespace std::chrono_literals;
using namespace ui;
using tavolin::ToggleRadialEffectPool;
using test::Driver;

namespace {

class Toggles : public test::ThemedTest {
protected:
    template <typename T>
    T* add()
    {
        auto* control = root->add<T>();
        control->setPosition({100, 100});
        user.settle();
        return control;
    }

    // Goes by the texture alone, so it does not matter where in the tree a halo hangs; null means
    // that none is on display.
    const display::Image* halo(const Texture& texture)
    {
        const auto images = user.all<display::Image>();
        const auto found = std::ranges::find(images, texture, &display::Image::texture);
        return found == images.end() ? nullptr : *found;
    }

    const display::Image* onHalo() { return halo(ToggleRadialEffectPool::mRadialEffectOnTexture); }
    const display::Image* offHalo() { return halo(ToggleRadialEffectPool::mRadialEffectOffTexture); }
};

TEST_F(Toggles, ACheckBoxTakesTapsBesideItsBoxAndShowsTheHaloOfItsState)
{
    auto* check = add<Check>();
    const QPointF box = Driver::centerOf(check->icon());
    // The finger is 18 off the icon's centre on both axes. The tap must still count, and the halo
    // must be centred on the box instead of the finger.
    user.press(box + QPointF(18, 18)).advance(0.25s);
    const display::Image* first = offHalo();
    ASSERT_TRUE(first);
    EXPECT_EQ(Driver::centerOf(first), box);

    user.release().settle();
    EXPECT_TRUE(check->isSelected());
    EXPECT_FALSE(offHalo());

    user.press(box).advance(0.25s);
    EXPECT_TRUE(onHalo());
    user.moveTo({300, 300}).settle();
    EXPECT_FALSE(onHalo());
    user.release();
    EXPECT_TRUE(check->isSelected());

    check->setSelected(false);
    user.press(box).advance(0.25s);
    // Comparing pointers demands the very image of the first press, not a new one with the same
    // texture.
    EXPECT_EQ(offHalo(), first);
    user.release();
}

TEST_F(Toggles, ASwitchSlidesOnATapWithItsHalo)
{
    auto* toggle = add<ToggleSwitch>();
    QSignalSpy changes(toggle, &ToggleSwitch::changed);
    EXPECT_EQ(toggle->thumb()->x(), -3);

    // 0.1 s after the release isSelected() is already true while the thumb is still between -3 and
    // 16. The halo keeps the texture of the state before the tap and must travel with the thumb.
    user.press(Driver::centerOf(toggle)).advance(0.25s).release().advance(0.1s);
    EXPECT_TRUE(toggle->isSelected());
    EXPECT_THAT(toggle->thumb()->x(), testing::AllOf(testing::Gt(-3), testing::Lt(16)));
    ASSERT_TRUE(offHalo());
    EXPECT_LT((Driver::centerOf(offHalo()) - Driver::centerOf(toggle->thumb())).manhattanLength(), 0.01);

    user.settle();
    EXPECT_EQ(toggle->thumb()->x(), 16);
    toggle->setEnabled(false);
    user.tap(toggle);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(Toggles, ADraggedSwitchEndsOnTheNearerSide)
{
    auto* toggle = add<ToggleSwitch>();
    const QPointF middle = Driver::centerOf(toggle);
    // The rows share one switch, so each starts on the side where the last one ended. The thumb
    // travels 19, from -3 to 16: a drag of 8 falls short of half and springs back, one of 15 goes
    // past it.
    for (const auto& [distance, on] :
         {std::pair{-15, false}, {8, false}, {60, true}, {15, true}, {-15, false}}) {
        user.drag(middle, middle + QPointF(distance, 0));
        EXPECT_EQ(toggle->isSelected(), on) << distance;
        EXPECT_EQ(toggle->thumb()->x(), on ? 16 : -3) << distance;
    }
}

TEST_F(Toggles, ATapOnAPageSymbolSelectsItAndPulsesThere)
{
    auto* pages = add<PageIndicator>();
    pages->setPageCount(5);
    user.settle();
    // The first page is selected at the start and symbols are 16 apart, so index 3 lies 48 to the
    // right.
    const QPointF fourth = Driver::centerOf(pages->selectedSymbol()) + QPointF(3 * 16, 0);
    user.press(fourth + QPointF(6, 0)).release().advance(0.1s);
    EXPECT_EQ(pages->selectedIndex(), 3);
    EXPECT_EQ(Driver::centerOf(pages->selectedSymbol()), fourth);
    ASSERT_TRUE(onHalo());
    EXPECT_NEAR(Driver::centerOf(onHalo()).x(), fourth.x(), 0.01);
    user.settle();
    EXPECT_FALSE(onHalo());

    pages->setPageCount(2);
    // Index 3 no longer exists with two pages, so the selection falls back to the last one, 1.
    EXPECT_EQ(pages->selectedIndex(), 1);
    pages->setPageCount(0);
    user.settle().tap(pages);
    EXPECT_EQ(pages->selectedSymbol(), nullptr);
}

} // namespace
