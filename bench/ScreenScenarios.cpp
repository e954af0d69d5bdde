/*
 * Measures the time to build each screen and what repeated navigation leaves behind. Both
 * scenarios drive one RunningTavolin: the first switches from a blank screen to each screen in
 * turn, the second follows events from home to an offer and returns. Every step waits for requests
 * and drawing to end, so that no work spills over into the next measurement.
 */
#include "Median.h"
#include "RunningTavolin.h"
#include "Scenarios.h"
#include "app/ScreenID.h"
#include "data/Constants.h"
#include "screens/offers/ExploreCategoryScreen.h"
#include "screens/offers/ExploreScreen.h"
#include "screens/shell/HomeScreen.h"

using namespace Qt::StringLiterals;
using namespace tavolin;
using namespace tavolin::ScreenID;

namespace bench {

namespace {

// An odd number, so the median is a time that was really measured: the third of five.
constexpr int BUILDS = 5;
// Trips made before the first count, so that what is created once and then kept is not taken for
// growth.
constexpr int WARM_UP_TRIPS = 20;

// An empty screen to start from, so that each build begins alike.
const QString BLANK = u"blank"_s;

/// All but those around a web view. Signing out comes last.
const QStringList SCREENS{
    HOME,
    HOME_SETTINGS,
    SETTINGS,
    SETTINGS_FILTER,
    EXPLORE,
    EXPLORE_CATEGORY,
    SURPRISE_ME,
    OFFER,
    LOUNGE,
    NOTIFICATIONS,
    NOTIFICATIONS_OFFER,
    NOTIFICATIONS_BANNER,
    MY_CARDS,
    HOME_MY_CARDS,
    EXPLORE_MY_CARDS,
    MY_CARDS_ADD,
    MY_CARDS_ADD_SPECIAL,
    MY_CARDS_EDIT,
    MY_CARDS_EDIT_SPECIAL,
    ACCOUNT_DETAILS,
    HOME_ACCOUNTS,
    ACCOUNT_EDIT_DETAILS,
    PASSWORD_RESET,
    CONTACT_US,
    LOGIN,
    SIGN_UP,
    LOGOUT,
};

void prepareScreens(RunningTavolin& tavolin)
{
    // Must be registered before buildTime first asks for it.
    tavolin.navigator->addScreen({BLANK}, {.create = ui::makeScreen<ui::PanelScreen>});
    tavolin.server.faults().fail("*logout*"); // So that the screen stays.
    Constants::notificationImageUrl = tavolin.server.address("/media/banner.png");
    // Needs at least one card, which the signed-in user brings.
    Constants::myCardSelectedItem = MyCardListItem::of(Constants::myCardsData.value().first());
    // Gives the notification screens ten entries to build.
    for (int id = 1; id <= 10; ++id)
        tavolin.app.store({.id = id, .title = u"A new offer"_s, .body = u"Near you."_s, .offerId = id});
}

// A screen that always asks the server is charged for the exchange too.
double buildTime(RunningTavolin& tavolin, const QString& screenID)
{
    tavolin.navigator->setRootScreenID(BLANK);
    // The previous screen's departure is drawn before the clock is read, so it is not charged to
    // the new one.
    tavolin.meter.drawFrame();
    const double start = tavolin.meter.uiMilliseconds();
    tavolin.navigator->setRootScreenID(screenID);
    // The first frame lays the screen out, which may start requests; finishLoading then waits for
    // those and draws their outcome.
    tavolin.meter.drawFrame();
    tavolin.meter.finishLoading();
    const double time = tavolin.meter.uiMilliseconds() - start;
    // A screen that passed on to another would have had the wrong one timed.
    if (tavolin.navigator->activeScreenID() != screenID)
        qFatal("The screen %s did not stay", qPrintable(screenID));
    return time;
}

void makeRoundTrip(RunningTavolin& tavolin)
{
    tavolin.follow(HomeScreen::SHOW_EXPLORE, EXPLORE);
    tavolin.follow(ExploreScreen::SHOW_EXPLORE_CATEGORY, EXPLORE_CATEGORY);
    tavolin.follow(ExploreCategoryScreen::SHOW_OFFER, OFFER);
    tavolin.navigator->setRootScreenID(HOME);
    tavolin.meter.finishLoading();
    // The server runs in this process, so requests that it kept would count as growth in memory.
    tavolin.server.forgetRequests();
}

Figures holdings(RunningTavolin& tavolin)
{
    tavolin.app.settle();
    FrameMeter::wait(std::chrono::milliseconds(200));
    // Counts what hangs below the window and the application object, at whatever depth. An object
    // with no such ancestor shows up only in the memory.
    const auto objects = tavolin.app.stage.findChildren<QObject*>() + qApp->findChildren<QObject*>();
    return {{u"objects"_s, double(objects.size())}, {u"memory"_s, residentMegabytes()}};
}

} // namespace

Figures buildScreens()
{
    RunningTavolin tavolin;
    prepareScreens(tavolin);
    Figures figures;
    for (const QString& screenID : SCREENS) {
        QList<double> times;
        // The five builds of a screen follow each other directly, so the median passes over a
        // slower first one.
        std::generate_n(std::back_inserter(times), BUILDS, [&] { return buildTime(tavolin, screenID); });
        figures[screenID] = median(times);
    }
    return figures;
}

Figures makeRoundTrips(int count)
{
    RunningTavolin tavolin;
    // Both counts come from the same running application: with a count of 500 it makes 520 trips
    // in all.
    const auto holdingsAfter = [&](int trips) {
        for (int trip = 0; trip < trips; ++trip)
            makeRoundTrip(tavolin);
        return holdings(tavolin);
    };
    const Figures before = holdingsAfter(WARM_UP_TRIPS);
    Figures growth = holdingsAfter(count);
    // With 5000 objects before and 5020 after, 20 remain as growth. A negative result means that
    // something was released.
    for (const QString& name : before.keys())
        growth[name] -= before[name];
    return growth;
}

} // namespace bench
