/*
 * Stores a secret once with a real keyring and once without any, and searches the home folder for
 * a plain copy each time. Each test body runs only in a child process with the bus it needs; the
 * parent just expects that child to pass. The fixture turns the store's callbacks into return
 * values, so the steps read in order.
 */
#include "platform/KeychainStore.h"
#include "support/Answer.h"
#include "support/ChildTest.h"
#include "support/LogRecorder.h"
#include "support/Printers.h"

#include <QDBusConnectionInterface>
#include <QDirIterator>

using test::ChildTest;

namespace {

const QString secret = u"a-secret-for-the-keyring"_s;

bool homeHoldsInTheClear(const QString& text)
{
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            return true;
    }
    return false;
}

struct Keychain : testing::Test {
    platform::KeychainStore store{u"tavolin-tests"_s, u"entry"_s};

    QString read()
    {
        return test::await<QString>([this](auto* owner, auto done) { store.read(owner, done); });
    }

    bool write()
    {
        return test::await<bool>([this](auto* owner, auto done) { store.write(secret, owner, done); });
    }
};

} // namespace

TEST_F(Keychain, KeepsAndForgetsASecretInARealKeyring)
{
    if (!ChildTest::isChild()) {
        EXPECT_TRUE(ChildTest(ChildTest::Bus::Private).passes());
        return;
    }
    QProcess keyring;
    keyring.startCommand(u"gnome-keyring-daemon --foreground --unlock --components=secrets"_s);
    keyring.write("password");
    // The daemon reads the password up to the end of its input, so it would wait for more if the
    // channel stayed open.
    keyring.closeWriteChannel();
    const auto* bus = QDBusConnection::sessionBus().interface();
    // The daemon starts in its own time, and the store can reach it only once its name is on the
    // bus.
    ASSERT_TRUE(
        test::waitUntil([&] { return bus->isServiceRegistered(u"org.freedesktop.secrets"_s).value(); }));

    EXPECT_EQ(read(), QString());
    EXPECT_TRUE(write());
    EXPECT_EQ(read(), secret);
    EXPECT_FALSE(homeHoldsInTheClear(secret));
    store.clear();
    EXPECT_EQ(read(), QString());
}

TEST_F(Keychain, WithoutAKeyringStoresNothingAndSaysSo)
{
    if (!ChildTest::isChild()) {
        EXPECT_TRUE(ChildTest(ChildTest::Bus::None).passes());
        return;
    }
    // Must exist before the write, whose warning it is to catch.
    const test::LogRecorder log;
    EXPECT_FALSE(write());
    EXPECT_EQ(read(), QString());
    EXPECT_TRUE(log.holds(u"stays in memory"_s));
    EXPECT_FALSE(homeHoldsInTheClear(secret));
}
