/*
 * Checks the touch effects that buttons get under the theme: the ripple, the shadow and the disc
 * of icon buttons. Effects are direct children of their button while they run, so the tests look
 * for them there and take null to mean that they are gone. As pools lend the same objects to one
 * button after another, several tests are about when an effect ends, and what happens if its
 * button or the theme goes first.
 */
#include "support/StageTest.h"
#include "theme/AppTheme.h"
#include "theme/feedback/BackButtonRadialAnimationManager.h"
#include "ui/controls/Button.h"
#include "ui/controls/ScrollContainer.h"

using namespace std::chrono_literals;
using namespace tavolin;
using display::DropShadowFilter;
using display::Image;

namespace {

class TouchFeedback : public test::StageTest {
protected:
    // Buttons are 48 high and placed every 60, which leaves 12 free between them, so a press meets
    // one button only.
    ui::Button* button(qreal width, const QString& styleName = {})
    {
        auto* made = root->add<ui::Button>();
        made->addStyleName(styleName);
        made->setExplicitSize(width, 48);
        made->setY(std::exchange(nextY, nextY + 60));
        user.settle();
        return made;
    }

    // Returns null when no direct child has the type; an image nested deeper in the button is not
    // taken for an effect.
    template <typename T = Image>
    static T* effectIn(const ui::Control* control)
    {
        return control->findChild<T*>({}, Qt::FindDirectChildrenOnly);
    }

    // Width alone leaves out the scale: an image 100 wide at scale 1.2 counts as 120.
    static qreal diameterOf(const Image* effect) { return effect->width() * effect->scale(); }

    // Optional, so that a test can end the theme while its buttons still exist.
    std::optional<AppTheme> theme{std::in_place};
    qreal nextY = 0;
};

TEST_F(TouchFeedback, RippleSpreadsFromTheFingerToTheWidthOfTheButtonAtMost200)
{
    for (const auto& [width, diameter] : {std::pair(120, 120), std::pair(300, 200)}) {
        const ui::Button* tapped = button(width);
        // The press adds the button's position because the ripple's centre is checked in the
        // button's own coordinates.
        user.press(tapped->position() + QPointF(30, 10)).release().advance(0.5s);
        ASSERT_TRUE(effectIn(tapped));
        EXPECT_EQ(effectIn(tapped)->center(), QPointF(30, 10));
        EXPECT_NEAR(diameterOf(effectIn(tapped)), diameter, 0.001);
        // The ripple is at full size 0.5 s after the release; 0.2 s later both it and its mask
        // must have left the button.
        user.advance(0.2s);
        EXPECT_FALSE(effectIn(tapped));
        EXPECT_FALSE(effectIn<display::Mask>(tapped));
    }
}

TEST_F(TouchFeedback, ReleaseOutsideLeavesNoRipple)
{
    const ui::Button* left = button(120);
    user.press({30, 10}).moveTo({300, 300}).release();
    EXPECT_FALSE(effectIn(left));
}

TEST_F(TouchFeedback, WarmPoolsMakeNothingNewAndAddingTwiceChangesNothing)
{
    const auto effectsOfATap = [this](ui::Button* tapped) {
        // Buttons in the other tests show effects without this call, so here it registers the
        // button a second time. If that counted, the tap would add more than three children.
        ButtonRadialAnimationManager::getInstance().add(*tapped);
        const QObjectList parts = tapped->children();
        user.press(user.centerOf(tapped)).release();
        // A tap appends its effects behind the children counted before, so the tail of the list
        // holds just them. It is copied before settle(), which lets the effects end and leave.
        QList<QPointer<QObject>> effects(tapped->children().begin() + parts.size(), tapped->children().end());
        user.settle();
        return effects;
    };
    const auto first = effectsOfATap(button(120));
    EXPECT_EQ(first.size(), 3);
    // The second button must get the same three objects in the same order, although its width
    // differs.
    EXPECT_TRUE(effectsOfATap(button(80)) == first);
}

TEST_F(TouchFeedback, EachButtonsShadowGrowsResumesAndGoes)
{
    const ui::Button* first = button(120);
    const ui::Button* second = button(120);
    user.press(user.centerOf(first)).advance(0.6s);
    const DropShadowFilter* shadow = effectIn<DropShadowFilter>(first);
    ASSERT_TRUE(shadow);
    EXPECT_EQ(shadow->distance(), 2);

    user.release().advance(0.1s);
    const qreal reached = shadow->blur();
    // The new press must resume from the blur reached by then; a shadow starting again from
    // nothing would hardly pass it within 0.01 s.
    user.press(user.centerOf(first)).advance(0.01s);
    EXPECT_GT(shadow->blur(), reached);

    // The second button is pressed while the first one's shadow is still leaving, so two shadows
    // have to end independently.
    user.release().press(user.centerOf(second)).release().advance(0.4s);
    EXPECT_FALSE(effectIn<DropShadowFilter>(first));
    EXPECT_FALSE(effectIn<DropShadowFilter>(second));
}

TEST_F(TouchFeedback, IconButtonShowsItsDiscOnlyWhileHeld)
{
    const ui::Button* icon = button(48, AppTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY);
    user.press({5, 5}).advance(0.1s).release();
    EXPECT_FALSE(effectIn(icon));

    user.press({5, 5}).settle();
    ASSERT_TRUE(effectIn(icon));
    // The disc is half as wide again as the 48 wide button, and centred on it although the finger
    // is at (5, 5).
    EXPECT_NEAR(diameterOf(effectIn(icon)), 72, 0.001);
    EXPECT_EQ(effectIn(icon)->center(), QPointF(24, 24));

    user.moveTo({200, 200}).advance(0.7s);
    EXPECT_FALSE(effectIn(icon));
    // Sliding back in and letting go after 0.2 s cuts the disc's growth short; that growth must
    // not run on behind the fade.
    user.moveTo({10, 10}).advance(0.2s).release().advance(0.7s);
    EXPECT_FALSE(effectIn(icon));
    EXPECT_FALSE(display::TweenEngine::instance().isAnimating()) << "the growth ends with the fade";
}

TEST_F(TouchFeedback, HeldDiscGoesWhenTheButtonLosesTheTouch)
{
    auto* scroller = root->add<ui::ScrollContainer>();
    scroller->setExplicitSize(100, 100);
    auto* icon = scroller->add<ui::Button>();
    icon->addStyleName(AppTheme::THEME_STYLE_NAME_BUTTON_HEADER_QUIET_ICON_ONLY);
    // At 300 high in a view of 100 the button can be scrolled, which lets the drag below take the
    // touch away from it.
    icon->setExplicitSize(100, 300);

    user.settle().press({50, 50}).settle();
    ASSERT_TRUE(effectIn(icon));
    icon->setEnabled(false);
    user.settle();
    EXPECT_FALSE(effectIn(icon));
    user.release();

    icon->setEnabled(true);
    user.press({50, 90}).settle();
    ASSERT_TRUE(effectIn(icon));
    for (int y = 80; y > 0; y -= 10)
        user.moveTo(QPoint(50, y));
    // Without a scroller that has really taken over, the missing disc would prove nothing.
    ASSERT_TRUE(scroller->isDragging());
    user.settle();
    EXPECT_FALSE(effectIn(icon));
    user.release();
}

TEST_F(TouchFeedback, EffectsOfADestroyedButtonAreNotHandedOutAgain)
{
    ui::Button* doomed = button(120);
    user.press({30, 10}).release().advance(0.1s);
    // The ripple is a child of the button and dies with it in the middle of its animation. The
    // next button must then get a working ripple that reaches its full 120.
    const QPointer<Image> ripple = effectIn(doomed);
    delete doomed;
    EXPECT_FALSE(ripple);

    const ui::Button* next = button(120);
    user.press(user.centerOf(next)).release().advance(0.5s);
    EXPECT_NEAR(diameterOf(effectIn(next)), 120, 0.001);
}

TEST_F(TouchFeedback, EffectsRunOutWhenTheThemeGoesBeforeThem)
{
    const ui::Button* tapped = button(120);
    user.press({30, 10}).release().advance(0.1s);
    // The ripple under way must still end and leave, and the tap after that must add nothing.
    theme.reset();
    user.settle().tap(QPointF(30, 10));
    EXPECT_EQ(tapped->childItems().size(), 2) << "its skin and its text";
}

TEST_F(TouchFeedback, ManagersAndPoolsExistOnlyThroughGetInstance)
{
    using testing::StrEq;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { BackButtonRadialAnimationManager(); },
                ThrowsMessage<std::logic_error>(
                    StrEq("BackButtonRadialAnimationManager is a singleton, use getInstance().")));
    EXPECT_THAT(
        [] { AccentRadialEffectPool pool; },
        ThrowsMessage<std::logic_error>(StrEq("AccentRadialEffectPool is a singleton, use getInstance().")));
    // Guards against both managers reaching one instance, as a static shared through a common base
    // would give.
    EXPECT_NE(&BackButtonRadialAnimationManager::getInstance(), &ButtonRadialAnimationManager::getInstance());
}

} // namespace
