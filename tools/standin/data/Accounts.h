#pragma once

#include <QDate>
#include <QJsonObject>
#include <QStringList>

#include <list>

namespace standin {

struct SavedCard {
    int id = 0;
    int productId = 0;
    int bankId = 0; ///< 0, with an empty type, for a special card.
    QString type;
    int color = 0;
    QDate expiry;
    bool notify = false;
};

struct Account {
    QString username;
    QJsonObject profile; ///< What the forms edit, under the names that they send.
    QString passwordHash;
    QStringList tokenHashes;
    QList<SavedCard> cards;

    void setPassword(const QString& password);
    bool hasPassword(const QString& password) const;

    /// Gives the new session's token.
    QString openSession();
    void closeSession(const QString& token);
};

/// Everyone who can sign in. Neither a password nor a token is kept, only their hashes.
class Accounts {
public:
    /// Starts from the file if there is one, else from the sample users. Throws if it cannot be read.
    explicit Accounts(QString stateFile);

    Account* withEmail(const QString& email);
    Account* withToken(const QString& token);

    Account& add(const QJsonObject& profile);
    int takeCardId() { return _nextCardId++; }

    /// Writes the state file, if there is one.
    [[nodiscard]] bool save() const;

private:
    void addSampleUsers();
    void load();

    QString _stateFile;
    std::list<Account> _accounts;
    int _nextCardId = 1;
};

} // namespace standin
