#include "journeys/Desktop.h"
#include "journeys/ProgramWindow.h"
#include "journeys/StandinProgram.h"
#include "standin/Samples.h"
#include "support/Printers.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using standin::userWithoutCards;
using test::waitFor;

namespace {

const QString CONNECTION = u"journey"_s;

// Places, in fractions of the stage.
constexpr QPointF HEADER_LEFT{0.07, 0.04};
constexpr QPointF HEADER_RIGHT{0.93, 0.04};
constexpr QPointF FIRST_ROW{0.5, 0.205};
constexpr QPointF FIRST_NOTIFICATION{0.5, 0.13};
constexpr QPointF HOME_LOGO{0.5, 0.45};
constexpr QPointF HOME_MY_CARDS{0.5, 0.95};
constexpr QPointF MENU_LOGOUT{0.25, 0.49};
constexpr QPointF LOGIN_EMAIL{0.5, 0.155};
constexpr QPointF LOGIN_BUTTON{0.5, 0.39};
constexpr QPointF BANK_PICKER{0.6, 0.19};
constexpr QPointF FIRST_BANK{0.6, 0.3};
constexpr QPointF PRODUCT_PICKER{0.6, 0.34};
constexpr QPointF FIRST_PRODUCT{0.6, 0.4};
constexpr QPointF SAVE_CARD{0.5, 0.9};

/// The two built programs, as `make run` starts them, on a desktop with a keyring.
class WholeJourneyOnDisplay : public testing::Test {
protected:
    void launch()
    {
        // Building the new window in place destroys the old one first, which restart() has already
        // asked to close.
        window.emplace(server.clientEnvironment(), server.process());
        server.hears("event app/open");
        server.hears("view Home");
    }

    void restart()
    {
        EXPECT_TRUE(window->closes());
        launch();
    }

    void firstLaunch()
    {
        launch();
        waitUntilStored(u"SELECT country FROM settings"_s, u"AE"_s);
    }

    void signIn()
    {
        window->tap(HOME_MY_CARDS);
        server.hears("view Login");
        // The tab carries the typing on from the email to the password field, so the password
        // needs no place of its own.
        window->tap(LOGIN_EMAIL).type(userWithoutCards.email + u'\t' + userWithoutCards.password);
        window->tap(LOGIN_BUTTON);
        server.hears("event user/login");
        server.hears("view My Cards");
        waitUntilStored(u"SELECT email FROM user"_s, userWithoutCards.email);
    }

    void addCard()
    {
        window->tap(HEADER_RIGHT);
        server.hears("view Add Card");
        window->tap(BANK_PICKER).tap(FIRST_BANK).tap(PRODUCT_PICKER).tap(FIRST_PRODUCT).tap(SAVE_CARD);
        server.hears("view My Cards");
        waitUntilStored(u"SELECT bank_name FROM user_cards"_s, u"Dune Bank"_s);
        // openOffer() begins with the logo on Home, so this step has to end there.
        window->back();
        server.hears("view Home");
    }

    void openOffer()
    {
        window->tap(HOME_LOGO);
        server.hears("view Explore");
        window->tap(FIRST_ROW);
        server.hears("view Dine");
        window->tap(FIRST_ROW);
        server.hears("view Offer ID 1");
    }

    void receiveNotification()
    {
        // notify() gives false until the application listens, so it is repeated until one message
        // gets through.
        waitFor(u"the application to listen"_s, [this] { return server.notify(); });
        server.hears("view Notifications");
        waitUntilStored(u"SELECT status FROM notifications"_s, u"1"_s);
        window->tap(FIRST_NOTIFICATION);
        server.hears("view Offer ID 1");
        waitUntilStored(u"SELECT status FROM notifications"_s, u"0"_s);
    }

    void signOut()
    {
        window->tap(HEADER_LEFT).tap(MENU_LOGOUT);
        server.hears("event user/logout");
        // The sum is 0 only when both tables are empty, so one query covers the user and the
        // cards.
        waitUntilStored(u"SELECT (SELECT COUNT(*) FROM user) + (SELECT COUNT(*) FROM user_cards)"_s, u"0"_s);
    }

    void waitUntilStored(const QString& statement, const QString& value)
    {
        waitFor(statement + u" to give "_s + value, [&] {
            // Opening is tried again at each poll, because a read-only connection does not create
            // the file and the application may not have done so yet.
            if (!database.isOpen() && !database.open())
                return false;
            QSqlQuery query(statement, database);
            return query.next() && query.value(0).toString() == value;
        });
    }

    void SetUp() override
    {
        database.setDatabaseName(desktop.homePath() + u"/.local/share/tavolin/tvl291.db"_s);
        database.setConnectOptions(u"QSQLITE_OPEN_READONLY"_s);
    }

    void TearDown() override
    {
        if (HasFailure() && window)
            window->picture().save(QCoreApplication::applicationDirPath() + u"/../journey-failure.png"_s);
        // The member has to let go of the connection first, or Qt warns that it is still in use
        // when it is removed.
        database = {};
        QSqlDatabase::removeDatabase(CONNECTION);
    }

    test::Desktop desktop;
    // Members are destroyed in reverse order, so the window goes before the server, and the server
    // before the desktop whose environment it was given.
    test::StandinProgram server{desktop.environment()};
    std::optional<test::ProgramWindow> window;
    QSqlDatabase database = QSqlDatabase::addDatabase(u"QSQLITE"_s, CONNECTION);
};

TEST_F(WholeJourneyOnDisplay, FromTheFirstLaunchToSigningOut)
{
    firstLaunch();
    signIn();
    addCard();
    openOffer();
    receiveNotification();

    restart();
    // Nobody types a password here: the stored user must be enough for the sign-in to be reported
    // again.
    server.hears("event user/login");
    openOffer();

    restart();
    server.hears("event user/login");
    signOut();

    restart();
    window->tap(HOME_MY_CARDS);
    server.hears("view Login");
    EXPECT_TRUE(window->closes());
}

} // namespace
