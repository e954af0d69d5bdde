/*
 * Checks that menu entries still open a screen that can be left when the server, keyring, location
 * and push are gone. One test breaks all that and the database before the launch, the other only
 * after a sign-in, so "My Cards" leads to the login in the first and to the cards in the second.
 */
#include "journeys/faults/Trial.h"

using namespace Qt::StringLiterals;

namespace {

struct MenuItem {
    const char* label;
    const char* screen;
};

class EverythingDown : public testing::Test, protected test::Trial {
protected:
    void cutOffTheWorld()
    {
        server.stop();
        phone.secrets.hasKeyring = phone.location.supported = phone.push.supported = false;
    }

    void spoilTheDatabase()
    {
        // The answer is not used; the statement is run so that a database file is there to be
        // found.
        app.sql("SELECT 1");
        const QFileInfoList files = phone.device.storageFolder().entryInfoList({u"*.db"_s});
        ASSERT_EQ(files.size(), 1);
        QFile database(files.first().filePath());
        // WriteOnly truncates the file, so it ends up as 4096 bytes of plain text, 16 times 256.
        ASSERT_TRUE(database.open(QIODevice::WriteOnly));
        database.write(QByteArray("Not a database. ").repeated(256));
    }

    void expectToOpenAndLeave(const std::vector<MenuItem>& items)
    {
        for (const auto& [label, screen] : items) {
            SCOPED_TRACE(label);
            app.goTo(label);
            rest();
            EXPECT_EQ(app.screen(), QString::fromUtf8(screen));
            expectNoProgressAlert();
            expectSoundTexts();
            expectWayHome();
        }
    }
};

TEST_F(EverythingDown, EveryMenuItemOpensAndCanBeLeft)
{
    spoilTheDatabase();
    cutOffTheWorld();
    app.launch();
    expectToOpenAndLeave({{"My Cards", "login"},
                          {"Account", "login"},
                          {"Notifications", "notifications"},
                          {"Settings", "settings"},
                          {"Contact Us", "contactUs"},
                          {"Home", "home"}});
}

TEST_F(EverythingDown, SoDoTheItemsOfAUserWhoWasSignedInBeforeItAllWent)
{
    app.signIn(standin::userWithFullWallet);
    cutOffTheWorld();
    // Logout comes last, as the two entries before it need the user.
    expectToOpenAndLeave({{"My Cards", "myCards"}, {"Account", "accountDetails"}, {"Logout", "logout"}});
}

} // namespace
