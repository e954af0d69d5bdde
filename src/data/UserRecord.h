#pragma once

#include "data/MyCardRecord.h"

namespace tavolin {

/// The signed-in user's account, from the server or from table user. An absent text is null.
struct UserRecord {
    QString username;
    QString email;
    QString firstName;
    QString lastName;
    /// With its plus sign and calling code.
    QString phone;
    /// The digits of the calling code.
    QString phoneCountryCode;
    QString phoneNationalNumber;
    QString birthDate;
    /// "M" or "F".
    QString gender;
    QString countryName;
    QString countryCode;
    /// Only on the way from the server: screens read `Constants::myCardsData`.
    std::optional<QList<MyCardRecord>> myCardsSet;

    /// Nothing unless the body is a JSON object.
    static std::optional<UserRecord> fromJson(const QByteArray& body);
    static UserRecord read(const JsonObject&);
    BatchStatement insertStatement() const;
};

} // namespace tavolin
