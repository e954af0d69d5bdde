/*
 * Runs a screen stack inside a set of drawers and checks which screens get built, in which order,
 * and what becomes of requests made at awkward moments. Every screen adds its ID to a list in the
 * fixture when it is initialized, so the history string records each construction, rebuilt screens
 * included. Tests send events to the active screen or act as the user, let the transitions settle
 * and compare that history.
 */
#include "display/Quad.h"
#include "support/StageTest.h"
#include "ui/navigation/Drawers.h"

using namespace Qt::StringLiterals;
using display::Seconds;
using namespace ui;

namespace {

/// Screens "a" to "c" in a stack with a left drawer. Each has a button that pushes "b".
class Navigation : public test::StageTest {
protected:
    struct Screen : PanelScreen {
        explicit Screen(Navigation& test)
            : test(test)
        {
        }

        void initialize() override
        {
            test.built << screenID();
            setTitle(screenID());
            // Back sends the same event as a screen that finishes by itself, so both ways of
            // leaving take one path through the stack.
            setBackButtonHandler([this] { dispatchEvent(COMPLETE); });
            auto* button = add<Button>(u"Next"_s);
            button->setExplicitSize(375, 100);
            connect(button, &Button::triggered, this, [this] { dispatchEvent(u"showB"_s); });
            // Lets a test have a screen ask to close while it is still being initialized, before
            // its push has finished.
            if (screenID() == test.closesAtOnce)
                dispatchEvent(COMPLETE);
        }

        Navigation& test;
    };

    Navigation()
    {
        // The event showD leads to an ID that is never registered, which gives the tests a push
        // without a target. The entry is then used again for "c", with the same events but its own
        // transitions.
        ScreenStackEntry entry{
            .create = [this] { return std::make_unique<Screen>(*this); },
            .pushEvents = {{u"showB"_s, u"b"_s}, {u"showC"_s, u"c"_s}, {u"showD"_s, u"d"_s}}};
        stack->addScreen({u"a"_s, u"b"_s}, entry);
        entry.pushTransition = {Transition::Kind::Cover, Side::Top};
        entry.popTransition = {Transition::Kind::Reveal, Side::Bottom};
        stack->addScreen({u"c"_s}, entry);
        stack->setRootScreenID(u"a"_s);
        drawer->setExplicitWidth(100);
    }

    void dispatch(const test::Text& type) { stack->activeScreen()->dispatchEvent(type); }
    QString history() { return built.join(u' '); }

    QStringList built;
    QString closesAtOnce;
    // The order of these fields matters: the stack and the drawer are made through this pointer,
    // so it has to be initialized before them.
    Drawers* drawers = stage.add(std::make_unique<Drawers>());
    ScreenStack* stack = drawers->setContent(std::make_unique<ScreenStack>());
    Control* drawer = drawers->setDrawer(Side::Left, std::make_unique<Control>(), u"menu"_s);
};

TEST_F(Navigation, CoveredScreenIsDestroyedAndBuiltAnewButKeepsItsProperties)
{
    const QPointer<PanelScreen> first = stack->activeScreen();
    stack->getScreen(u"a"_s)->properties.get<int>() = 7;
    user.tap("Next");
    EXPECT_FALSE(first);
    user.back();
    EXPECT_EQ(history(), u"a b a"_s);
    EXPECT_EQ(stack->getScreen(u"a"_s)->properties.get<int>(), 7);
}

TEST_F(Navigation, RequestsThatLeadNowhereChangeNothing)
{
    // None of these has anywhere to go: the root has no screen beneath it, "d" is not registered
    // and the last event has no mapping.
    for (const char* type : {"complete", "showD", "unmapped"})
        dispatch(type);
    stack->setRootScreenID(u"d"_s);
    user.settle();
    EXPECT_EQ(history(), u"a"_s);
    EXPECT_EQ(stack->rootScreenID(), u"a"_s);
}

TEST_F(Navigation, DoubleTapPushesOneScreen)
{
    const QPointF button = user.centerOf(user.find("Next"));
    user.press(button).release().advance(Seconds(0.3)).press(button).release().settle();
    EXPECT_EQ(history(), u"a b"_s);
}

TEST_F(Navigation, RequestsMadeDuringATransitionRunInOrderAfterIt)
{
    closesAtOnce = u"b"_s;
    // Screen "b" asks to close during its own push, and the new root is requested after that.
    // Nothing more is built until the push ends; then "a" comes back and "c" replaces it.
    dispatch("showB");
    stack->setRootScreenID(u"c"_s);
    EXPECT_EQ(history(), u"a b"_s);
    user.settle().back();
    EXPECT_EQ(history(), u"a b a c"_s);
}

TEST_F(Navigation, RequestOfAScreenThatHasGoneLapses)
{
    dispatch("showB");
    stack->setRootScreenID(u"a"_s);
    // The root change was requested first, so the screen that sends this event is gone before its
    // turn comes and "c" is never built.
    dispatch("showC");
    user.settle();
    EXPECT_EQ(history(), u"a b a"_s);
}

TEST_F(Navigation, CoverAndRevealMoveOnlyTheUpperScreen)
{
    // "c" is the upper screen both when it is pushed and when it is popped, so the same checks
    // hold for the two directions.
    for (const char* type : {"showC", "complete"}) {
        dispatch(type);
        const QList<PanelScreen*> screens = user.advance(Seconds(0.1)).all<PanelScreen>();
        ASSERT_EQ(screens.size(), 2);
        EXPECT_EQ(screens[0]->position(), QPointF());
        EXPECT_EQ(screens[1]->screenID(), u"c"_s);
        EXPECT_GT(screens[1]->y(), 0);
        user.settle();
    }
}

TEST_F(Navigation, DrawerShieldsTheScreenAndClosesOnATapOutsideOnly)
{
    dispatch("menu");
    user.settle().tap(QPointF(50, 60));
    EXPECT_EQ(user.boundsOf(drawer), QRectF(0, 0, 100, 667));
    // This tap lands outside the drawer, which closes without passing the tap on to the button.
    // Otherwise "b" would join the history.
    user.tap("Next");
    EXPECT_FALSE(drawer->isVisible());
    EXPECT_EQ(history(), u"a"_s);
}

} // namespace
