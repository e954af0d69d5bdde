/*
 * Checks the controls that hold a number within a range, and the label that formats times, with
 * the theme applied. Values are set in code or by touch and compared with what the control keeps
 * and draws. Time is moved on by the test driver, so animations and repeated steps are checked
 * after fixed delays.
 */
#include "support/ThemedTest.h"
#include "theme/AnimatedSliderThumb.h"
#include "ui/controls/NumericStepper.h"
#include "ui/controls/ProgressBar.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/media/TimeLabel.h"
#include "ui/media/VolumeSlider.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

using RangeControls = test::ThemedTest;

TEST_F(RangeControls, ValuesAreClampedAndKeptOnTheSteps)
{
    auto* bar = root->add<ui::ProgressBar>();
    bar->setRange({.minimum = 10, .maximum = 20, .step = 3});
    // Steps count from the minimum, giving 10, 13, 16 and 19: 14 goes to 13 and 15 to 16. The
    // order matters for NaN, which keeps the previous 13. The maximum of 20 can be reached
    // although it is not on a step.
    for (const auto& [given, kept] :
         {std::pair(-5.0, 10), {14.0, 13}, {qQNaN(), 13}, {qInf(), 20}, {15.0, 16}}) {
        bar->setValue(given);
        EXPECT_EQ(bar->value(), kept) << given;
    }
    user.settle();
    // The value is 16, six tenths of the way from 10 to 20, and the fill's width follows that
    // share.
    EXPECT_EQ(bar->fillSkin()->size(), QSizeF(48, 4));

    // With the limits reversed the minimum wins, and the empty span must still give a fill of 0.
    bar->setRange({.minimum = 5, .maximum = 0});
    user.settle();
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(bar->fillSkin()->width(), 0);
}

TEST_F(RangeControls, ThumbSwellsAndFollowsTheFingerWithoutAJump)
{
    auto* slider = root->add<ui::Slider>();
    slider->setPosition({50, 50});
    slider->setExplicitWidth(205);
    slider->setRange({.maximum = 100, .step = 1});
    auto* thumb = user.settle().top<tavolin::AnimatedSliderThumb>();
    const auto* disc = user.top<display::Image>();
    // Gripping the thumb 8 beside its centre must not move the value, as the offset is kept during
    // the drag.
    const QPointF grip = user.centerOf(thumb) + QPointF(8, 0);

    user.press(grip).advance(0.2s);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(disc->scale(), 1);
    // A move of 100 is half of the thumb's travel and gives 50. The 60 downwards does not count.
    user.moveTo(grip + QPointF(100, 60));
    EXPECT_EQ(slider->value(), 50);
    user.moveTo({370, 50}).release().advance(0.3s);
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(disc->scale(), 0.7);
}

TEST_F(RangeControls, VerticalSliderRisesAndKeepsItsDragInsideAScroller)
{
    auto* scroller = stage.add(std::make_unique<ui::ScrollContainer>());
    scroller->add<ui::Control>()->setExplicitSize(10, 2000);
    auto* slider = scroller->add<ui::Slider>();
    slider->setDirection(ui::Direction::Vertical);
    slider->setPosition({100, 200});
    user.settle();
    // Upwards raises the value to its maximum of 1, and the scroller, which has content to scroll,
    // must not take over the drag.
    user.drag(user.centerOf(slider), user.centerOf(slider) - QPointF(0, 150));
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(scroller->scrollPosition().y(), 0);
}

TEST_F(RangeControls, VolumeSliderTakesTouchesAroundItsPicture)
{
    auto* volume = root->add<ui::VolumeSlider>();
    volume->setPosition({50, 50});
    // The tap lands 17 below the centre. Its horizontal place alone sets the value, about half.
    user.settle().tap(user.centerOf(volume) + QPointF(0, 17));
    EXPECT_NEAR(volume->value(), 0.5, 0.02);
}

TEST_F(RangeControls, StepperStepsOnATapAndRepeatsWhileHeld)
{
    auto* stepper = root->add<ui::NumericStepper>(ui::RangeControl::Range{.maximum = 1, .step = 0.1});
    // The first tap finds the value at its minimum and changes nothing, so three steps of 0.1 show
    // 0.3. Typing into the value has no effect either.
    user.tap("-").tap("+").tap("+").tap("+");
    EXPECT_TRUE(user.showsNow("0.3"));
    user.tap("0.3").type("7");
    EXPECT_TRUE(user.showsNow("0.3"));

    // Holding for 0.7 s makes three steps, from 0.3 to 0.6. The second after the release shows
    // that the repeating has stopped.
    user.press(user.centerOf(user.find("+"))).advance(0.7s).release().advance(1s);
    EXPECT_DOUBLE_EQ(stepper->value(), 0.6);
}

TEST_F(RangeControls, TimeLabelShowsHoursOnlyWhenThereAreAny)
{
    auto* label = root->add<ui::TimeLabel>();
    label->setTime(65s, 3750s);
    EXPECT_EQ(label->text(), u"1:05 / 1:02:30"_s);
    // A negative total puts both times at zero, even though 90 s have been given as the current
    // one.
    label->setTime(90s, -1s);
    EXPECT_EQ(label->text(), u"0:00 / 0:00"_s);
}

} // namespace
