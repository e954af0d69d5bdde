#include "app/Main.h"
#include "app/ScreenID.h"
#include "screens/shell/MainMenuScreen.h"
#include "support/AppTest.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/navigation/ScreenStack.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

using MainMenu = test::AppTest;
using Registry = test::AppTest;

class Settings : public test::AppTest {
protected:
    // The columns come back joined by "|" in the order of the query, so Oman in miles without
    // notifications reads "OM|mi|0".
    QString storedRow()
    {
        return app.sql("SELECT country, distance_unit, notifications FROM settings").value(0);
    }

    // Sends the screen's event directly and lets the app settle before the drawer is used. The app
    // is returned so that calls can be chained.
    test::App& openDrawer()
    {
        app.activeScreen()->dispatchEvent(u"showSettingsDrawer"_s);
        app.settle();
        return app;
    }
};

TEST_F(MainMenu, ChoiceBecomesTheRootAndBackLeadsHome)
{
    app.start().goTo("Settings");
    EXPECT_EQ(app.screen(), u"settings"_s);
    EXPECT_FALSE(app.showsNow("Contact Us"));
    EXPECT_EQ(app.back().screen(), u"home"_s);

    // Kept to tell whether the same screen object is still there later; a QPointer turns null if
    // the object is deleted, so a replaced screen would fail the comparison.
    const QPointer home = app.activeScreen();
    app.back().goTo("Home");
    EXPECT_EQ(app.activeScreen(), home.data());
    // Choosing the screen that is already current leaves the menu open, and a tap beside it is
    // what closes it.
    EXPECT_TRUE(app.showsNow("Contact Us"));
    EXPECT_FALSE(app.tap(QPointF(300, 640)).showsNow("Contact Us"));
    EXPECT_EQ(app.screen(), u"home"_s);
}

TEST_F(MainMenu, BackClosesItOverTheHomeScreen)
{
    EXPECT_FALSE(app.start().openMenu().back().showsNow("Contact Us"));
}

TEST_F(MainMenu, HoldsAtMostOneLogoutItem)
{
    // The handler is run once more after a sign-in, which must not add a second item.
    app.signIn(standin::userWithOneCard).top<Main>()->loginCompleteHandler();
    EXPECT_EQ(app.openMenu().texts().count(u"Logout"_s), 1);
}

TEST_F(MainMenu, LosingTheSelectedItemChangesNothing)
{
    // Holding the answer back keeps the app on the logout screen, so the item can be removed while
    // it is still the selected one. Without this, the app could be home again before the checks
    // run.
    server.faults().hold("POST */rest-auth/logout/");
    auto* menu = app.signIn(standin::userWithOneCard).openMenu().top<MainMenuScreen>();
    app.tap("Logout");
    const QSignalSpy changes(menu, &MainMenuScreen::changed);
    menu->removeLogoutItem();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(menu->selectedScreenID(), QString());
    EXPECT_EQ(app.screen(), u"logout"_s);
    server.faults().releaseAll();
    EXPECT_TRUE(app.reaches("home"));
}

TEST_F(MainMenu, UnreadCountShowsOnHomeInTheMenuAndOnTheIcon)
{
    app.store({.id = 1}).store({.id = 2}).start();
    EXPECT_TRUE(app.showsNow("2"));
    // One "2" is on the home screen and the other in the menu.
    EXPECT_EQ(app.openMenu().texts().count(u"2"_s), 2);
    EXPECT_EQ(phone.push.badge, 2);

    // Changes the table behind the app's back, so the badge has to be refreshed by a call of its
    // own.
    app.sql("UPDATE notifications SET status = 0");
    app.top<Main>()->updateNotificationBadge();
    ASSERT_TRUE(app.eventually([&] { return phone.push.badge == 0; }));
    // At zero the count disappears altogether; a "0" would be wrong too.
    EXPECT_FALSE(app.showsNow("2") || app.showsNow("0"));
}

// Starts away from home with the menu open, so the test shows both that the screen changes and
// that the menu closes.
TEST_F(MainMenu, ReceivedNotificationIsCountedAndLeavesTheCurrentScreen)
{
    app.start().goTo("Settings").openMenu().deliver({.title = u"New offer"_s});
    EXPECT_NE(app.screen(), u"settings"_s);
    EXPECT_FALSE(app.showsNow("Contact Us"));
    EXPECT_EQ(phone.push.badge, 1);
}

/// A transition in the words of a person who watches it.
QString spoken(const std::optional<ui::Transition>& transition)
{
    using enum ui::Side;
    using Kind = ui::Transition::Kind;
    // The side is where the movement goes, not where it starts: a cover towards the top comes in
    // from below.
    static const std::map<std::pair<Kind, ui::Side>, QString> words{
        {{Kind::Slide, Left}, u"slide left"_s},      {{Kind::Slide, Right}, u"slide right"_s},
        {{Kind::Cover, Top}, u"cover from below"_s}, {{Kind::Cover, Bottom}, u"cover from above"_s},
        {{Kind::Reveal, Top}, u"reveal upwards"_s},  {{Kind::Reveal, Bottom}, u"reveal downwards"_s}};
    if (!transition)
        return u"default"_s;
    // A pair that the table lacks is put into words too, so the comparison fails with a readable
    // text. A cover towards the top of 0.2 seconds becomes "cover from below 0.2 s".
    const auto word = words.find({transition->kind, transition->towards});
    return u"%1 %2 s"_s.arg(word == words.end() ? u"another move"_s : word->second)
        .arg(transition->duration.count());
}

TEST_F(Registry, ScreensThatComeAndGoTheirOwnWayDoSoAsTheyShould)
{
    // Each pop undoes its push: what covered from below is revealed downwards, in the same time.
    const struct {
        QString screen;
        QString push;
        QString pop;
    } own[] = {
        {ScreenID::HOME_ACCOUNTS, u"cover from below 0.2 s"_s, u"reveal downwards 0.2 s"_s},
        {ScreenID::HOME_MY_CARDS, u"cover from below 0.2 s"_s, u"reveal downwards 0.2 s"_s},
        {ScreenID::HOME_SETTINGS, u"cover from below 0.2 s"_s, u"reveal downwards 0.2 s"_s},
        {ScreenID::NOTIFICATIONS_OFFER, u"cover from above 0.5 s"_s, u"reveal upwards 0.5 s"_s},
        {ScreenID::NOTIFICATIONS_BANNER, u"cover from above 0.5 s"_s, u"reveal upwards 0.5 s"_s},
        {ScreenID::SETTINGS_FILTER, u"cover from above 0.5 s"_s, u"reveal upwards 0.5 s"_s},
    };
    const ui::ScreenStack* stack = app.start().top<ui::ScreenStack>();
    for (const auto& [screen, push, pop] : own) {
        const ui::ScreenStackEntry* entry = stack->getScreen(screen);
        // Ends the test here if the screen is not registered, since the next lines read through
        // the pointer.
        ASSERT_TRUE(entry) << qPrintable(screen);
        EXPECT_EQ(spoken(entry->pushTransition), push) << qPrintable(screen);
        EXPECT_EQ(spoken(entry->popTransition), pop) << qPrintable(screen);
    }

    using namespace ScreenID;
    for (const QString& screen : {HOME,
                                  EXPLORE,
                                  EXPLORE_MY_CARDS,
                                  EXPLORE_CATEGORY,
                                  SURPRISE_ME,
                                  NOTIFICATIONS,
                                  OFFER,
                                  LOUNGE,
                                  MY_CARDS,
                                  MY_CARDS_ADD,
                                  MY_CARDS_ADD_SPECIAL,
                                  MY_CARDS_EDIT,
                                  MY_CARDS_EDIT_SPECIAL,
                                  CONTACT_US,
                                  SETTINGS,
                                  LOGIN,
                                  HOME_LOGIN,
                                  LOGOUT,
                                  ACCOUNT_DETAILS,
                                  ACCOUNT_EDIT_DETAILS,
                                  PASSWORD_RESET,
                                  SIGN_UP,
                                  LOCATION_MAP,
                                  OFFFER_WEBSITE,
                                  TERMS_CONDITIONS,
                                  PRIVACY_POLICY}) {
        const ui::ScreenStackEntry* entry = stack->getScreen(screen);
        ASSERT_TRUE(entry) << qPrintable(screen);
        // Joined into one text, so that a failure shows both directions at once. An entry without
        // a transition of its own reads "default".
        EXPECT_EQ(spoken(entry->pushTransition) + u" / "_s + spoken(entry->popTransition),
                  u"default / default"_s)
            << qPrintable(screen);
    }
}

TEST_F(Settings, DoneStoresPostsAndReportsAfterTheScreenHasGone)
{
    app.start().tap("Settings").choose("Country", "Oman").choose("Distance Units", "Miles");
    // The switch starts out on, so a single tap turns it off; the stored 0 and the posted
    // "active": false both follow from that.
    app.tap(&app.captioned<ui::ToggleSwitch>("Notifications")).tap("Done");
    EXPECT_EQ(app.screen(), u"home"_s);
    EXPECT_TRUE(app.showsToast("Settings saved successfully"));
    EXPECT_EQ(storedRow(), u"OM|mi|0"_s);
    // The post may go out after the toast is shown, so it is waited for.
    EXPECT_TRUE(
        app.eventually([&] { return app.lastRequest("POST */device/fcm/").json()[u"active"] == false; }));

    app.start().goTo("Settings");
    EXPECT_EQ(app.chosen("Country"), u"Oman"_s);
    EXPECT_EQ(app.chosen("Distance Units"), u"Miles"_s);
    EXPECT_FALSE(app.captioned<ui::ToggleSwitch>("Notifications").isSelected());
    // Opened from the menu, the screen stays after Done, whereas above, opened from home, it led
    // back there.
    EXPECT_EQ(app.tap("Done").screen(), u"settings"_s);
}

TEST_F(Settings, UnknownStoredValuesAskForACountryAndFallBackToKilometres)
{
    // Written before the start, so that the app reads values which it does not know.
    app.sql(
        "INSERT INTO settings (id, country, distance_unit, notifications) VALUES (1, 'ZZ', 'leagues', 1)");
    app.start().goTo("Settings").tap("Done");
    ASSERT_TRUE(app.showsAlert("Please select a country"));
    EXPECT_EQ(app.back().screen(), u"settings"_s);
    // A refused Done stores nothing: the row still holds the old values, even the unknown unit.
    EXPECT_EQ(storedRow(), u"ZZ|leagues|1"_s);
    app.tap("Ok").choose("Country", "Qatar").tap("Done");
    // Only the country was chosen by hand; the kilometres come from the fallback for "leagues".
    EXPECT_EQ(storedRow(), u"QA|km|1"_s);
}

TEST_F(Settings, BackClosesAnOpenPickerBeforeTheScreen)
{
    // Opened from home, so the screen is "homeSettings" and not "settings". The first back takes
    // away the list of units, the second the screen.
    app.start().tap("Settings").tap("Kilometers").back();
    EXPECT_FALSE(app.showsNow("Miles"));
    EXPECT_EQ(app.screen(), u"homeSettings"_s);
    EXPECT_EQ(app.back().screen(), u"home"_s);
}

TEST_F(Settings, DrawerSavesOnlyOnDoneAndIsRefilledWhenItOpens)
{
    app.start();
    openDrawer().choose("Country", "Oman").tap("Close");
    EXPECT_FALSE(app.showsNow("Done"));
    // Oman was chosen but not saved, so the drawer must show the earlier country when it opens
    // again.
    EXPECT_EQ(openDrawer().chosen("Country"), u"United Arab Emirates"_s);
    app.choose("Country", "Qatar").tap("Done");
    EXPECT_FALSE(app.showsNow("Done"));
    EXPECT_EQ(storedRow(), u"QA|km|1"_s);
}

} // namespace
