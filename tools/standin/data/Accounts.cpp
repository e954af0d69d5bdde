/*
 * Keeps user accounts in memory and, on request, in a JSON state file. The constructor loads that
 * file if it exists and otherwise creates the sample users. Lookups return pointers to the stored
 * accounts, so callers change them in place, but such a change reaches the file only through
 * save(). Passwords are kept as salted PBKDF2 keys and session tokens as SHA-256 hashes, so
 * neither can be read back from an account.
 */
#include "standin/data/Accounts.h"

#include "standin/Samples.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPasswordDigestor>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace standin {

const SampleUser userWithoutCards{u"noor@example.com"_s, u"empty-wallet"_s, u"sample-token-of-noor"_s,
                                  u"Noor"_s, u"Haddad"_s};
const SampleUser userWithOneCard{u"omar@example.com"_s, u"single-card"_s, u"sample-token-of-omar"_s,
                                 u"Omar"_s, u"Farouk"_s};
const SampleUser userWithFullWallet{u"layla@example.com"_s, u"window-seat"_s, u"sample-token-of-layla"_s,
                                    u"Layla"_s, u"Mansour"_s};

namespace {

constexpr int HASH_ROUNDS = 20'000;
constexpr int SAMPLE_HASH_ROUNDS = 1; // Their passwords are public, and a test's server must start at once.

QString randomText()
{
    // Id128 gives 32 hex digits without braces or dashes, so a salt never contains the "$" that
    // separates the parts of a password hash.
    return QUuid::createUuid().toString(QUuid::Id128);
}

/// The rounds, the salt and the PBKDF2 key, joined by "$".
QString hashPassword(const QString& password, int rounds, const QString& salt = randomText())
{
    // The salt goes in as the text itself, not as the bytes its digits stand for. The key has 32
    // bytes, so 64 hex digits.
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(),
                                                              salt.toUtf8(), rounds, 32);
    return QStringList{QString::number(rounds), salt, QString::fromLatin1(key.toHex())}.join(u'$');
}

QString hashToken(const QString& token)
{
    // There is no salt, because withToken finds an account by computing the same hash again.
    return QString::fromLatin1(QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex());
}

QJsonObject store(const Account& account)
{
    QJsonArray cards;
    for (const SavedCard& card : account.cards) {
        // The values have no names, so their order must match the indexes in restore(). A card
        // without a valid expiry stores an empty text, which is read back as an invalid date.
        cards.append(QJsonArray{card.id, card.productId, card.bankId, card.type, card.color,
                                card.expiry.toString(Qt::ISODate), card.notify});
    }
    return {{u"username"_s, account.username},
            {u"profile"_s, account.profile},
            {u"password"_s, account.passwordHash},
            {u"tokens"_s, QJsonArray::fromStringList(account.tokenHashes)},
            {u"cards"_s, cards}};
}

Account restore(const QJsonValue& stored)
{
    // Missing values become empty texts, lists or objects rather than errors.
    Account account{stored[u"username"].toString(), stored[u"profile"].toObject(),
                    stored[u"password"].toString(), stored[u"tokens"].toVariant().toStringList()};
    for (const QJsonValue card : stored[u"cards"].toArray()) {
        account.cards.append({card[0].toInt(), card[1].toInt(), card[2].toInt(), card[3].toString(),
                              card[4].toInt(), QDate::fromString(card[5].toString(), Qt::ISODate),
                              card[6].toBool()});
    }
    return account;
}

} // namespace

void Account::setPassword(const QString& password)
{
    passwordHash = hashPassword(password, HASH_ROUNDS);
}

bool Account::hasPassword(const QString& password) const
{
    const QStringList parts = passwordHash.split(u'$');
    // Hashes the given password with the stored rounds and salt, and compares the whole text.
    // Hashes made with other round counts thus stay valid when HASH_ROUNDS changes. An empty hash
    // splits into one part, so an account without a password accepts none.
    return parts.size() == 3 && passwordHash == hashPassword(password, parts[0].toInt(), parts[1]);
}

QString Account::openSession()
{
    QString token = randomText();
    // Sample users get their fixed token instead of a random one, so that tests can know it
    // beforehand.
    for (const SampleUser* user : {&userWithoutCards, &userWithOneCard, &userWithFullWallet}) {
        if (user->email == profile.value(u"email").toString())
            token = user->token;
    }
    // A fixed token comes up at every login, and without this check its hash would pile up in the
    // list.
    if (!tokenHashes.contains(hashToken(token)))
        tokenHashes.append(hashToken(token));
    // The caller must keep the token, as only its hash is stored.
    return token;
}

void Account::closeSession(const QString& token)
{
    // Other sessions stay open, except that all sessions of a sample user share one token and so
    // end together.
    tokenHashes.removeAll(hashToken(token));
}

Accounts::Accounts(QString stateFile)
    : _stateFile(std::move(stateFile))
{
    if (QFile::exists(_stateFile))
        load();
    else
        addSampleUsers();
}

void Accounts::addSampleUsers()
{
    const auto addUser = [this](const SampleUser& user, QString gender, QString birthDate, QString phone) {
        Account& account = add({{u"email"_s, user.email},
                                {u"first_name"_s, user.firstName},
                                {u"last_name"_s, user.lastName},
                                {u"gender"_s, gender},
                                {u"birth_date"_s, birthDate},
                                {u"phone"_s, phone},
                                {u"country"_s, u"AE"_s}});
        // Bypasses setPassword to use the lower number of rounds. hasPassword still works, as it
        // reads the number from the hash.
        account.passwordHash = hashPassword(user.password, SAMPLE_HASH_ROUNDS);
        // The token is known, so it is not needed here; the call registers its hash, and the token
        // works without a login.
        account.openSession();
        return &account;
    };
    // Expiry dates count from the current year, so the sample cards never run out.
    const int year = QDate::currentDate().year();
    addUser(userWithoutCards, u"F"_s, u"1996-11-02"_s, {});
    addUser(userWithOneCard, u"M"_s, u"1985-06-21"_s, u"+971505550142"_s)->cards = {
        {takeCardId(), sample::duneGold, sample::duneBank, u"CC"_s, 0xA67C00, QDate(year + 2, 3, 1), true},
    };
    addUser(userWithFullWallet, u"F"_s, u"1990-03-07"_s, u"+971505550117"_s)->cards = {
        {takeCardId(), sample::dunePlatinum, sample::duneBank, u"CC"_s, 0x0D0083, QDate(year + 3, 11, 1),
         true},
        {takeCardId(), 202, 2, u"CC"_s, 0x1C1C1C, QDate(year + 1, 6, 1)},
        {takeCardId(), 301, 3, u"DB"_s, 0x919191},
        {.id = takeCardId(), .productId = 902, .color = 0x8B346F},
    };
}

Account* Accounts::withEmail(const QString& email)
{
    const auto found = std::ranges::find_if(_accounts, [&](const Account& account) {
        // The case of an address is ignored here, so any spelling finds the same account.
        return account.profile[u"email"].toString().compare(email, Qt::CaseInsensitive) == 0;
    });
    return found == _accounts.end() ? nullptr : &*found;
}

Account* Accounts::withToken(const QString& token)
{
    // The hash is computed once, in the capture, and not again for each account.
    const auto found = std::ranges::find_if(_accounts, [hash = hashToken(token)](const Account& account) {
        return account.tokenHashes.contains(hash);
    });
    return found == _accounts.end() ? nullptr : &*found;
}

Account& Accounts::add(const QJsonObject& profile)
{
    const QString name = profile[u"email"].toString().section(u'@', 0, 0);
    // The running number tells apart users with the same name before the "@": the samples become
    // noor1, omar2 and layla3. The new account has no password hash yet, so no password fits until
    // one is set.
    return _accounts.emplace_back(Account{name + QString::number(_accounts.size() + 1), profile});
}

void Accounts::load()
{
    QFile file(_stateFile);
    // A file that cannot be opened is treated as empty, so it fails the check below just like a
    // damaged one. Throwing keeps the sample users from taking the place of real accounts.
    const auto state = QJsonDocument::fromJson(file.open(QFile::ReadOnly) ? file.readAll() : QByteArray());
    if (!state[u"accounts"].isArray())
        throw std::runtime_error("Cannot read the state file " + _stateFile.toStdString());
    for (const QJsonValue stored : state[u"accounts"].toArray())
        _accounts.push_back(restore(stored));
    // Continues the count, so that new cards do not reuse the ids of stored ones.
    _nextCardId = state[u"nextCardId"].toInt();
}

bool Accounts::save() const
{
    // Without a state file the accounts live in memory only, which counts as success.
    if (_stateFile.isEmpty())
        return true;
    QJsonArray accounts;
    for (const Account& account : _accounts)
        accounts.append(store(account));

    // QSaveFile writes to a temporary file and replaces the real one only in commit(), so a
    // failure halfway leaves the old state intact.
    QSaveFile file(_stateFile);
    if (!QFileInfo(_stateFile).dir().mkpath(u"."_s) || !file.open(QFile::WriteOnly))
        return false;
    // Set before anything is written, so the hashes are never in a file that others may read.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(
        QJsonDocument(QJsonObject{{u"accounts"_s, accounts}, {u"nextCardId"_s, _nextCardId}}).toJson());
    // Also reports a failed write from above, whose result is not checked there.
    return file.commit();
}

} // namespace standin
