/*
 * Takes one new user from registration through an edited profile, a changed password and a
 * message, then searches the log and the device's storage for passwords and tokens. The steps
 * build on each other: each login depends on the password set before it. The search comes last,
 * when all the secrets have been in use.
 */
#include "support/AccountTest.h"
#include "support/LogRecorder.h"

#include <QDirIterator>

using namespace Qt::StringLiterals;
using tavolin::Constants;

namespace {

// Joins everything into one array, hidden files and subfolders included, so that one search covers
// it all. A file that cannot be opened is left out.
QByteArray contentsOfFilesIn(const QDir& folder)
{
    QByteArray contents;
    for (QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         files.hasNext();) {
        if (QFile file(files.next()); file.open(QIODevice::ReadOnly))
            contents += file.readAll();
    }
    return contents;
}

} // namespace

class NewUserWithWebView : public test::AccountTest {
protected:
    void expectNoTraceOf(const QStringList& secrets)
    {
        const QByteArray stored = contentsOfFilesIn(phone.device.storageFolder());
        // The e-mail address must be found first. Without it, an empty or wrong folder would pass
        // as free of secrets.
        ASSERT_TRUE(stored.contains("mira@example.com"));
        for (const QString& secret : secrets) {
            EXPECT_FALSE(log.holds(secret)) << secret.toStdString();
            EXPECT_FALSE(stored.contains(secret.toUtf8())) << secret.toStdString();
        }
    }

    test::LogRecorder log;
};

TEST_F(NewUserWithWebView, GoesThroughEverythingAndLeavesNoSecretBehind)
{
    const QString laterPassword = u"salt-and-sand"_s;

    app.start().tap("Account").tap("Register");
    fillProfile();
    ASSERT_TRUE(app.tap(button("Terms & Conditions")).reaches("termsConditions"));
    app.back();
    fillPasswordsAndAccept();
    ASSERT_TRUE(app.tap("Sign Up").reaches("homeAccounts"));
    ASSERT_TRUE(app.shows("Edit Account"));
    // Copied now, since the later login may replace the token and the old one must be searched for
    // too.
    const QString firstToken = Constants::authToken;

    // No login follows this second start, so the steps rely on the user still being signed in.
    app.start().goTo("Account").tap("Edit Account");
    pick("Country", "Oman").tap("Save");
    ASSERT_TRUE(app.reaches("accountDetails"));
    EXPECT_TRUE(app.shows("Oman"));

    app.tap("Password Reset");
    changePassword(NEW_PASSWORD, laterPassword, laterPassword);
    ASSERT_TRUE(app.showsToast("Password changed successfully"));
    ASSERT_TRUE(app.goTo("Logout").reaches("home"));

    app.goTo("Account");
    // This password has just been replaced. The login has to fail and leave the user on the page
    // where "Forgot Password" can be tapped.
    logIn("mira@example.com", NEW_PASSWORD);
    EXPECT_TRUE(
        app.waitForReplies().tap("Forgot Password").showsToast("Password reset e-mail has been sent."));
    logIn("mira@example.com", laterPassword);
    ASSERT_TRUE(app.reaches("accountDetails"));

    app.goTo("Contact Us");
    writeMessage();
    EXPECT_TRUE(app.tap("Send").showsToast("Message Sent"));

    expectNoTraceOf({test::Text(NEW_PASSWORD), laterPassword, firstToken, Constants::authToken});
}
