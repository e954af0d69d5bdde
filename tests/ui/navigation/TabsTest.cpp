/*
 * Checks the tab bar's sliding selection border, then a tab navigator that shows one screen at a
 * time. The border is found by its object name within the topmost tab bar, so the same helper
 * serves a bar that stands alone and one inside a navigator.
 */
#include "support/ThemedTest.h"
#include "ui/controls/Label.h"
#include "ui/navigation/TabNavigator.h"

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using tavolin::AppTheme;

namespace {

class Tabs : public test::ThemedTest {
protected:
    QRectF border()
    {
        return user.boundsOf(user.top<ui::TabBar>()->findChild<QQuickItem*>(u"selectionBorder"_s));
    }
};

TEST_F(Tabs, BorderSlidesToTheTappedTabAndFollowsAResize)
{
    auto* bar = root->add<ui::TabBar>();
    bar->setExplicitWidth(299.5);
    // A tap on a bar without tabs must leave the selection at -1.
    user.settle().tap(QPointF(10, 0));
    EXPECT_EQ(bar->selectedIndex(), -1);

    bar->addTab(u"A"_s);
    bar->addTab(u"Offers"_s);
    user.tap("A");
    EXPECT_TRUE(bar->selectedTab()->isSelected());
    // Half of 299.5 is 149.75, and the border is 150 wide. On the second tab it ends at the bar's
    // right edge, so it starts at 299.5 - 150 = 149.5.
    EXPECT_EQ(border(), QRectF(0, 0, 150, 3));

    user.press(user.centerOf(user.find("Offers"))).release().advance(0.125s);
    // The factor 0.875 is 1 - 0.5³, a cubic ease-out at half its time.
    EXPECT_NEAR(border().x(), 149.5 * 0.875, 0.01);
    // The bar shrinks while the border is still sliding, so the border has to end at the new
    // place, 199.5 - 100 = 99.5.
    bar->setExplicitWidth(199.5);
    user.settle();
    EXPECT_EQ(border(), QRectF(99.5, 0, 100, 3));
}

TEST_F(Tabs, NavigatorShowsOneScreenAndCombinesItsStylesInEitherOrder)
{
    const QString icons = AppTheme::THEME_STYLE_NAME_TAB_NAVIGATOR_WITH_ICONS;
    const QString shadow = AppTheme::THEME_STYLE_NAME_TAB_NAVIGATOR_SHADOW_BOTTOM;
    for (const auto& [first, second] : {std::pair(icons, shadow), std::pair(shadow, icons)}) {
        auto* navigator = stage.add(std::make_unique<ui::TabNavigator>());
        navigator->addStyleName(first);
        navigator->addStyleName(second);
        for (const QString& name : {u"One"_s, u"Two"_s})
            navigator->addScreen(name, {},
                                 [name] { return std::make_unique<ui::Label>(u"Screen "_s + name); });

        EXPECT_TRUE(user.shows("Screen One"));
        user.tap("Two");
        EXPECT_TRUE(user.showsNow("Screen Two"));
        EXPECT_FALSE(user.showsNow("Screen One"));
        EXPECT_EQ(user.top<ui::ToggleButton>()->height(), 75);
        EXPECT_EQ(border().bottom(), stage.height());
        // Removes this navigator before the next round adds another to the same stage.
        navigator->dispose();
    }
}

} // namespace
