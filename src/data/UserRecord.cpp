/*
 * Builds the account record from the server's reply or from a row of table user, and makes the
 * statement that stores it. A reply goes through fromJson(), which parses it first, while a row
 * goes straight to read(). Both use the same keys, save that the country may be nested or flat.
 */
#include "data/UserRecord.h"

#include "sql/QueryValue.h"

using namespace Qt::StringLiterals;

namespace tavolin {

std::optional<UserRecord> UserRecord::fromJson(const QByteArray& body)
{
    const auto json = JsonObject::parse(body);
    return json ? std::optional(read(*json)) : std::nullopt;
}

UserRecord UserRecord::read(const JsonObject& json)
{
    // A nested country {"name": "Oman", "code": "OM"} supplies both values. Without such an object
    // the flat keys country_name and country_code are read.
    const auto country = json.object(u"country");
    // A missing list stays an empty optional, so that it can be told from a list without cards.
    const auto cards = json.objects(u"mycards_set");
    return {
        .username = json.text(u"username"),
        .email = json.text(u"email"),
        .firstName = json.text(u"first_name"),
        .lastName = json.text(u"last_name"),
        .phone = json.text(u"phone"),
        .phoneCountryCode = json.text(u"phone_country_code"),
        .phoneNationalNumber = json.text(u"phone_national_number"),
        .birthDate = json.text(u"birth_date"),
        .gender = json.text(u"gender"),
        .countryName = country ? country->text(u"name") : json.text(u"country_name"),
        .countryCode = country ? country->text(u"code") : json.text(u"country_code"),
        .myCardsSet = cards ? std::optional(readEach<MyCardRecord>(*cards)) : std::nullopt,
    };
}

// The last column, auth_key, stays NULL: the session token belongs in the protected store.
BatchStatement UserRecord::insertStatement() const
{
    // The name decides for both columns: an empty name with the code "OM" stores NULL twice.
    const bool hasCountry = !countryName.isEmpty();
    const QVariantMap values{
        {u"username"_s, getQueryValue(username)},
        {u"email"_s, getQueryValue(email)},
        {u"first_name"_s, getQueryValue(firstName)},
        {u"last_name"_s, getQueryValue(lastName)},
        {u"phone"_s, getQueryValue(phone)},
        {u"phone_country_code"_s, getQueryValue(phoneCountryCode)},
        {u"phone_national_number"_s, getQueryValue(phoneNationalNumber)},
        {u"birth_date"_s, getQueryValue(birthDate)},
        {u"gender"_s, getQueryValue(gender)},
        {u"country_name"_s, hasCountry ? getQueryValue(countryName) : QVariant()},
        {u"country_code"_s, hasCountry ? getQueryValue(countryCode) : QVariant()},
    };
    // There is no column list, so the thirteen values, 1, eleven bound ones and NULL, must match
    // the table's columns in number and order.
    return {uR"(INSERT OR REPLACE INTO user VALUES (
                1, :username, :email, :first_name, :last_name, :phone, :phone_country_code,
                :phone_national_number, :birth_date, :gender, :country_name, :country_code, NULL))"_s,
            values};
}

} // namespace tavolin
