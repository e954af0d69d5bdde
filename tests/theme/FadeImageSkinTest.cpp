/*
 * Drives a button whose background is a FadeImageSkin and reads opacity, texture and tint, often
 * in the middle of a transition. Each test starts with dress(), which builds the button and stores
 * the skin that the test then changes or inspects. Images are found on the stage by the texture
 * they show.
 */
#include "support/StageTest.h"
#include "theme/FadeImageSkin.h"
#include "ui/controls/ToggleButton.h"

using namespace std::chrono_literals;
using tavolin::FadeImageSkin;
using ui::State;
using ui::Texture;

namespace {

class FadingSkin : public test::StageTest {
protected:
    static Texture texture() { return Texture(QImage(40, 40, QImage::Format_ARGB32)); }

    // The button takes ownership of the skin, and the member skin only points to it. Settling here
    // keeps the way into the first state out of what the tests measure.
    template <typename Kind>
    Kind* dress(const Texture& defaultTexture)
    {
        auto owned = std::make_unique<FadeImageSkin>(defaultTexture);
        skin = owned.get();
        skin->setTextureForState(State::Down, down);
        auto* button = root->add<Kind>();
        button->setExplicitSize(40, 40);
        button->setBackgroundSkin(std::move(owned));
        user.settle();
        return button;
    }

    const display::Image* imageOf(const Texture& shown)
    {
        for (const auto* image : user.all<display::Image>()) {
            if (image->texture() == shown)
                return image;
        }
        return nullptr;
    }

    qreal alphaOf(const Texture& shown) { return imageOf(shown) ? imageOf(shown)->opacity() : 0; }

    const QPointF middle{20, 20};
    const Texture up = texture();
    const Texture down = texture();
    const Texture other = texture();
    FadeImageSkin* skin = nullptr;
};

TEST_F(FadingSkin, CrossFadesWithTwoImages)
{
    dress<ui::Button>(up);
    user.press(middle).advance(0.25s);
    // Halfway through the fade, 0.875 is 1 - 0.5 * 0.5 * 0.5. Both images are mostly opaque at
    // once, so together they let less than 2 % of what is behind them through.
    EXPECT_NEAR(alphaOf(down), 0.875, 0.001);
    EXPECT_NEAR(alphaOf(up), 0.875, 0.001);
    user.advance(0.25s);
    EXPECT_EQ(alphaOf(down), 1);
    EXPECT_EQ(alphaOf(up), 0);

    user.release().settle();
    EXPECT_EQ(alphaOf(up), 1);
    EXPECT_EQ(skin->childItems().size(), 2);
}

TEST_F(FadingSkin, WithoutADefaultTextureShowsOnlyWhilePressed)
{
    dress<ui::Button>({});
    user.press(middle).settle().release().advance(0.25s);
    EXPECT_NEAR(alphaOf(down), 0.875, 0.001);
    user.settle();
    EXPECT_TRUE(user.all<display::Image>().isEmpty());
}

TEST_F(FadingSkin, ToggleGoesStraightFromDownToSelected)
{
    dress<ui::ToggleButton>(up);
    skin->setSelectedTexture(other);
    user.press(middle).settle().release().advance(0.1s);
    // The default texture must not flash up between the two states.
    EXPECT_EQ(alphaOf(up), 0);
    EXPECT_GT(alphaOf(down), 0);
    EXPECT_EQ(skin->texture(), other);
}

TEST_F(FadingSkin, ToggleThatIsLeftUntriggeredComesUpAMomentLater)
{
    dress<ui::ToggleButton>(up);
    // The point is outside the 40 by 40 button. The pressed look outlasts the departure by between
    // 0.04 and 0.06 seconds.
    user.press(middle).moveTo({200, 200}).advance(0.04s);
    EXPECT_EQ(skin->texture(), down);
    user.advance(0.02s);
    EXPECT_EQ(skin->texture(), up);
    user.release();
}

TEST_F(FadingSkin, ExactStateComesBeforeTheDisabledTextureAndThatBeforeTheDefault)
{
    auto* button = dress<ui::Button>(texture());
    skin->setDefaultTexture(up);
    skin->setDisabledTexture(other);
    // The disabled state borrows the texture of the down state, so that the three candidates can
    // be told apart by what the skin shows.
    skin->setTextureForState(State::Disabled, skin->getTextureForState(State::Down));
    button->setEnabled(false);
    EXPECT_EQ(skin->texture(), down);

    skin->setTextureForState(State::Disabled, {});
    button->setEnabled(true);
    EXPECT_EQ(skin->texture(), up);
    button->setEnabled(false);
    EXPECT_EQ(skin->texture(), other);
}

TEST_F(FadingSkin, TintsByStateAtOnceOrChannelByChannel)
{
    auto* button = dress<ui::ToggleButton>(up);
    skin->setSelectedColor(0x0000C8);
    button->setSelected(true);
    button->setSelected(false);
    EXPECT_EQ(imageOf(up)->color(), 0x0000C8u) << "a state without a colour keeps the tint";

    skin->tweenColorChange = true;
    skin->colorTweenTransition = display::Ease::Linear;
    skin->setDisabledColor(0xC80000);
    button->setEnabled(false);
    user.advance(0.25s);
    // Halfway on a straight line from 0x0000C8 to 0xC80000, blue has fallen from 200 to 100 and
    // red has risen from 0 to 100, which is 0x64 in both.
    EXPECT_EQ(imageOf(up)->color(), 0x640064u);
}

} // namespace
