#pragma once

#include "data/UserRecord.h"
#include "screens/account/FormChecks.h"

#include <QDate>
#include <QJsonObject>

namespace tavolin {

/// What the sign-up form and the account edit form both hold, as it was typed.
struct Profile {
    /// Signing up leaves the form of the e-mail address to the server.
    enum class EmailRule { NotEmpty, WellFormed };

    QString firstName;
    QString lastName;
    QString email;
    QString birthDate;
    int countryRow = -1; ///< In `countryArray`.
    int phoneCodeRow = -1; ///< In `countryCodeArray`.
    QString phoneNumber;
    QString gender = QStringLiteral("M");

    /// Empty, but for the country and its dialling code.
    static Profile forHomeCountry(const QString& countryCode);
    static Profile of(const UserRecord& user);

    FormChecks checks(EmailRule rule) const;
    /// The phone is left out unless it has both a code and a number.
    QJsonObject toJson() const;
};

/// Year, month and day without leading zeros: 1990-3-7.
QString birthDateText(QDate date);
/// With or without leading zeros. Any other text gives a date that is not valid.
QDate parseBirthDate(const QString& text);

} // namespace tavolin
