/*
 * Checks behaviour that controls have in common: styling by class and style name, touches on
 * buttons, scrolling that starts on a button, and pop-ups that block what lies beneath. The tests
 * build a small screen on the root and drive it by coordinates or by label, while signal spies and
 * counters tell which touches got through.
 */
#include "display/Quad.h"
#include "support/StageTest.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/controls/ToggleButton.h"
#include "ui/popups/PopUpManager.h"
#include "ui/style/StyleProvider.h"
#include "utils/VerticalLayoutBuilder.h"

#include <QSignalSpy>

using namespace ui;

namespace {

class Controls : public test::StageTest {
protected:
    // Styles are registered by class name and not on the stage, so without this they would reach
    // the next test.
    ~Controls() override { StyleProvider::removeAll(); }

    template <typename T = Button>
    T* addButton(Container& container, const QString& label)
    {
        auto* button = container.add<T>(label);
        button->setExplicitSize(200, 100);
        return button;
    }
};

TEST_F(Controls, TheThemeFillsOnlyWhatTheScreenLeftUnset)
{
    StyleProvider& provider = StyleProvider::forClass("ui::Button");
    provider.setDefaultStyleFunction([](Control& control) {
        control.setPadding(1);
        control.setBackgroundSkin(std::make_unique<display::Quad>(1, 1));
    });
    provider.setFunctionForStyleName(u"first"_s, [](Control& control) { control.setPaddingTop(2); });
    provider.setFunctionForStyleName(u"second"_s, [](Control& control) { control.setPaddingTop(3); });

    // A ToggleButton is styled through the provider of ui::Button, and a name without a function
    // falls back to the default. The left padding and the null skin count as set by the screen,
    // even though they are zero and null, and stay.
    auto* own = root->add<ToggleButton>();
    own->addStyleName(u"unknown"_s);
    own->setPaddingLeft(0);
    own->setBackgroundSkin(nullptr);
    auto* named = root->add<Button>();
    named->addStyleName(u"first"_s);
    named->addStyleName(u"second"_s);
    user.settle();

    EXPECT_EQ(own->padding(), QMarginsF(0, 1, 1, 1));
    EXPECT_EQ(own->backgroundSkin(), nullptr);
    // A known style name replaces the default function, so the other sides stay 0; of two known
    // names the one added later wins.
    EXPECT_EQ(named->padding(), QMarginsF(0, 3, 0, 0));
}

TEST_F(Controls, OnlyATouchThatEndsOnAnEnabledButtonTriggersIt)
{
    auto* button = addButton<ToggleButton>(*root, u"Go"_s);
    const QSignalSpy triggered(button, &Button::triggered);

    user.press({50, 50});
    EXPECT_EQ(button->currentState(), State::Down);
    user.moveTo({300, 300});
    EXPECT_EQ(button->currentState(), State::Up);
    // The release outside must not trigger. The tap that follows is the one trigger counted, as
    // the last tap meets a disabled button.
    user.release().tap("Go");
    EXPECT_EQ(button->currentState(), State::UpAndSelected);
    button->setEnabled(false);
    user.tap("Go");
    EXPECT_EQ(triggered.size(), 1);
}

TEST_F(Controls, ADragThatStartsOnAButtonScrollsAndDoesNotTap)
{
    auto* container = root->add<ScrollContainer>();
    container->setExplicitSize(375, 300);
    container->setLayout(tavolin::VerticalLayoutBuilder().build());
    int taps = 0;
    // Ten rows of 100 in a view of 300 leave plenty to scroll.
    for (int row = 0; row < 10; ++row)
        QObject::connect(addButton(*container, QString::number(row)), &Button::triggered, [&] { ++taps; });
    const QSignalSpy rested(container, &Scroller::scrollComplete);

    user.drag({50, 290}, {50, 210});
    EXPECT_GT(container->scrollPosition().y(), 40);
    EXPECT_EQ(taps, 0);
    EXPECT_EQ(rested.size(), 1);

    // A tap after the drag must count again, so the cancelled touch may leave nothing behind.
    user.tap("9");
    EXPECT_EQ(taps, 1);
}

TEST_F(Controls, APopUpBlocksWhatIsBeneathAndGoesWithItsOwner)
{
    const QSignalSpy triggered(addButton(*root, u"Beneath"_s), &Button::triggered);
    int backs = 0;
    stage.addBackKeyHandler(root, display::Stage::Layer::Content, [&] { return ++backs; });
    auto owner = std::make_unique<QObject>();
    // The text is far wider than the screen, yet the pop-up must end up within its 375 by 667.
    auto* popUp = PopUpManager::addPopUp(owner.get(), std::make_unique<Label>(u"wide "_s.repeated(99)));

    user.tap("Beneath").back();
    EXPECT_EQ(triggered.size() + backs, 0);
    EXPECT_TRUE(QRectF(0, 0, 375, 667).contains(user.boundsOf(popUp)));

    // Destroying the owner is all it takes to remove the pop-up; the tap and the back key then
    // each get through once, making 2.
    owner.reset();
    user.tap("Beneath").back();
    EXPECT_EQ(triggered.size() + backs, 2);
}

} // namespace
