/*
 * Converts a person's details between the stored user record, the editable profile and the JSON
 * body for the server. Country and dialling code are held as list positions, with -1 for no
 * selection, and become codes again when the JSON is written.
 */
#include "screens/account/Profile.h"

#include "data/Countries.h"
#include "screens/account/EmailCheck.h"
#include "screens/account/PhoneCodes.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

// The stored national number is an integer, which has lost any leading zeros. The whole number has not.
QString nationalNumber(const UserRecord& user)
{
    // With the code 44 the prefix is "+44", so "+44201" gives "201". If the phone does not begin
    // that way, the stored national number has to do.
    const QString prefix = u'+' + user.phoneCountryCode;
    const bool hasPrefix = !user.phoneCountryCode.isEmpty() && user.phone.startsWith(prefix);
    return hasPrefix ? user.phone.sliced(prefix.size()) : user.phoneNationalNumber;
}

} // namespace

Profile Profile::forHomeCountry(const QString& countryCode)
{
    // A country with several dialling codes gets the first of its rows.
    return {.countryRow = countryPosition(countryCode),
            .phoneCodeRow = findPhoneCode(countryCode, &PhoneCodeItem::countrycode)};
}

Profile Profile::of(const UserRecord& user)
{
    // The record holds the dialling code without the plus sign that the rows have, so it is added
    // for the search. A gender other than F becomes M.
    return {.firstName = user.firstName,
            .lastName = user.lastName,
            .email = user.email,
            .birthDate = user.birthDate,
            .countryRow = countryPosition(user.countryCode),
            .phoneCodeRow = findPhoneCode(u'+' + user.phoneCountryCode, &PhoneCodeItem::phonecode),
            .phoneNumber = nationalNumber(user),
            .gender = user.gender == u"F" ? u"F"_s : u"M"_s};
}

FormChecks Profile::checks(EmailRule rule) const
{
    // The phone has no check, since a profile may go without one.
    return {
        {!firstName.isEmpty(), u"Please enter valid First Name"_s},
        {!lastName.isEmpty(), u"Please enter valid Last Name"_s},
        {rule == EmailRule::WellFormed ? isValidEmail(email) : !email.isEmpty(),
         u"Please enter valid Email"_s},
        {!birthDate.isEmpty(), u"Please select Date of Birth"_s},
        {countryRow >= 0, u"Please select Country"_s},
        {!gender.isEmpty(), u"Please select Gender"_s},
    };
}

QJsonObject Profile::toJson() const
{
    // For a row of -1, value() gives a default entry instead of reading outside the list.
    QJsonObject json{
        {u"first_name"_s, firstName},
        {u"last_name"_s, lastName},
        {u"email"_s, email},
        {u"birth_date"_s, birthDate},
        {u"country"_s, countryArray().value(countryRow).code},
        {u"gender"_s, gender},
    };
    // The row must be tested first, as at() demands a valid position. The code "+93" and the
    // number "701" are sent as "+93701".
    if (phoneCodeRow >= 0 && !phoneNumber.isEmpty())
        json[u"phone"] = QString(countryCodeArray().at(phoneCodeRow).phonecode + phoneNumber);
    return json;
}

QString birthDateText(QDate date)
{
    return u"%1-%2-%3"_s.arg(date.year()).arg(date.month()).arg(date.day());
}

QDate parseBirthDate(const QString& text)
{
    const QStringList parts = text.split(u'-');
    // A part that is not a number becomes 0, which QDate does not accept, so "1990-x-7" gives an
    // invalid date.
    return parts.size() == 3 ? QDate(parts[0].toInt(), parts[1].toInt(), parts[2].toInt()) : QDate();
}

} // namespace tavolin
