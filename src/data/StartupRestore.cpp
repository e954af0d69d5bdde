/*
 * Closes the start-up gate, runs the database batch and, when the rows arrive, applies the
 * settings before it looks for a session. The token comes from the protected store through a
 * callback, and the gate opens after that, or earlier when there is no user row or the batch
 * fails. A new way out of this sequence must open the gate too.
 */
#include "data/StartupRestore.h"

#include "data/Constants.h"
#include "data/Runtime.h"
#include "data/Session.h"
#include "data/SettingsRecord.h"
#include "sql/BuildDatabase.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

/// What happened in this run holds over what the last one stored.
bool mayRestoreSession()
{
    // Both flags count: a sign-out during this run leaves loggedIn false, and only sessionEnded
    // then keeps the old session from coming back.
    return !Constants::loggedIn && !Constants::sessionEnded;
}

void eraseTokenInRow()
{
    SQLService::getInstance().write({{u"UPDATE user SET auth_key = NULL"_s}}, Runtime::owner());
}

/// The run goes on signed out, with the default settings.
void dbErrorHandler(const QString&)
{
    Runtime::startupGate().open();
}

} // namespace

StartupRestore::StartupRestore(QObject* parent)
    : QObject(parent)
{
    Runtime::startupGate().close();
    BuildDatabase::execute(
        this, [this](const BatchResults& results) { dbResultHandler(results); }, dbErrorHandler);
}

void StartupRestore::dbResultHandler(const BatchResults& results)
{
    if (const auto& settings = results[BuildDatabase::SettingsRows].rows; !settings.isEmpty())
        SettingsRecord::read(settings.first()).apply();
    emit updateNotificationBadge();

    if (results[BuildDatabase::UserRows].rows.isEmpty())
        return Runtime::startupGate().open();
    // The results are captured by copy, because the callback may run after this handler has
    // returned.
    Runtime::secrets().read(this, [this, results](const QString& storedToken) {
        if (mayRestoreSession())
            restoreSession(results, storedToken);
        Runtime::startupGate().open();
    });
}

void StartupRestore::restoreSession(const BatchResults& results, const QString& storedToken)
{
    const JsonObject user = results[BuildDatabase::UserRows].rows.first();
    const QString tokenInRow = user.text(u"auth_key");
    if (storedToken.isEmpty() && tokenInRow.isEmpty())
        return;

    Session::begin(storedToken.isEmpty() ? tokenInRow : storedToken);
    Constants::accountDetailsData = UserRecord::read(user);
    if (const auto& cards = results[BuildDatabase::CardRows].rows; !cards.isEmpty())
        Constants::myCardsData = readEach<MyCardRecord>(cards);
    if (!tokenInRow.isEmpty())
        retireTokenInRow(tokenInRow, storedToken);
    // Comes last, so that listeners find the token, the account and the cards in place.
    emit loginComplete();
}

// Older versions kept the token in the row. It leaves the row only once the protected store has one.
void StartupRestore::retireTokenInRow(const QString& tokenInRow, const QString& storedToken)
{
    if (!storedToken.isEmpty())
        return eraseTokenInRow();
    // If this write fails, the row keeps its token, and the next start finds it there and tries
    // again.
    Runtime::secrets().write(tokenInRow, this, [](bool stored) {
        if (stored)
            eraseTokenInRow();
    });
}

} // namespace tavolin
