/*
 * Signs people up, in and out, and shows or changes their profile and password. The handlers that
 * use a Form read every field first, ask isValid(), and touch the accounts only after that, so a
 * refused form changes nothing. Changes are made on the accounts in the shared World and then pass
 * through Call::saved(), which writes them out before the reply is sent. Handlers listed as
 * Route::SignedIn use call.account without a null check and rely on the route table for it.
 */
#include "standin/routes/Form.h"
#include "standin/routes/Routes.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

/// Splits a number into its calling code and the rest. No calling code begins another.
QRegularExpressionMatch splitPhone(const QString& phone)
{
    // The order of the alternatives matters: the one-digit and two-digit codes come before the
    // catch-all of three digits. "+97145550100" matches none of the short codes, as 97 is not
    // among them, so it splits into 971 and 45550100.
    static const QRegularExpression number(
        uR"(\A\+([17]|2[07]|3[0-469]|4[013-9]|5[1-8]|6[0-6]|8[1246]|9[0-58]|\d{3})(\d{5,14})\z)"_s);
    return number.match(phone);
}

/// The profile of the caller's account, or a new one, with the form's values.
QJsonObject readProfile(Form& form, const Call& call, const Account* owner)
{
    // On an update this starts from a copy of the stored profile, so keys that the form does not
    // set keep their values. The result may be used only if the form is valid, as fields that
    // failed are written into it too.
    QJsonObject profile = owner ? owner->profile : QJsonObject();
    profile[u"first_name"] = form.text(u"first_name");
    profile[u"last_name"] = form.text(u"last_name");
    profile[u"gender"] = form.choice(u"gender", {u"M"_s, u"F"_s});

    const QString email = form.email(u"email");
    const Account* holder = call.world.accounts.withEmail(email);
    // An account may keep its own address. On sign-up the owner is null, so any holder at all is a
    // conflict.
    form.check(!holder || holder == owner, u"email", u"An account with this email address already exists."_s);
    profile[u"email"] = email;

    const QDate birthDate = form.date(u"birth_date");
    // A malformed date has drawn its complaint in date() already, and the form keeps the first one
    // for each field.
    form.check(birthDate <= QDate::currentDate(), u"birth_date", u"The date of birth lies in the future."_s);
    profile[u"birth_date"] = birthDate.toString(Qt::ISODate);

    const QString country = form.text(u"country");
    form.check(!countryName(country).isEmpty(), u"country", u"Select a valid country."_s);
    profile[u"country"] = country;

    // The phone is optional, and text() would complain about a missing one. If it is left out or
    // null, an update keeps the old number; a blank one is refused.
    if (form.has(u"phone")) {
        // Blanks go before the check and the storing, so "+971 4 555 0100" is kept as
        // "+97145550100", the form that splitPhone() can read again later.
        const QString phone = form.text(u"phone").remove(u' ');
        form.check(splitPhone(phone).hasMatch(), u"phone", u"Enter a valid phone number."_s);
        profile[u"phone"] = phone;
    }
    return profile;
}

// The length counts UTF-16 units, and blanks at either end are part of the password. A mismatch is
// reported under the repeated field, so both fields can have a complaint at once.
QString readNewPassword(Form& form, QStringView field, QStringView repeatedField)
{
    const QString password = form.text(field);
    form.check(password.size() >= 8, field, u"The password must have at least 8 characters."_s);
    form.check(form.text(repeatedField) == password, repeatedField, u"The two passwords do not match."_s);
    return password;
}

Reply signIn(const Call& call)
{
    Form form(call.request);
    Account* account = call.world.accounts.withEmail(form.text(u"email"));
    // An unknown address and a wrong password share one message. The && keeps a null account from
    // being used; in that case the password is not even read, so a missing one draws no complaint
    // of its own.
    form.check(account && account->hasPassword(form.text(u"password")), u"non_field_errors",
               u"The email address or the password is wrong."_s);
    if (!form.isValid())
        return form.errors();
    // A valid form proves that the account is not null, since the check above would have failed
    // otherwise.
    return call.saved(Reply::json(QJsonObject{{u"key"_s, account->openSession()}}));
}

Reply signUp(const Call& call)
{
    Form form(call.request);
    const QJsonObject profile = readProfile(form, call, nullptr);
    // Read before the form is judged, so that one reply lists the complaints about the profile and
    // the password together.
    const QString password = readNewPassword(form, u"password1", u"password2");
    if (!form.isValid())
        return form.errors();
    Account& account = call.world.accounts.add(profile);
    account.setPassword(password);
    // The session is opened while the argument is built, before saved() runs, so the new account,
    // its password and its session are written together.
    return call.saved(Reply::json(QJsonObject{{u"key"_s, account.openSession()}}, 201));
}

/// An unknown token is signed out already, so that is no error.
Reply signOut(const Call& call)
{
    // The session to close is named in the body, not taken from the header. A missing token
    // becomes an empty text and is looked up like any other.
    const QString token = call.request.json().value(u"token").toString();
    if (Account* account = call.world.accounts.withToken(token))
        account->closeSession(token);
    return call.saved(Reply::json(QJsonObject{{u"success"_s, u"Signed out."_s}}));
}

Reply showAccount(const Call& call)
{
    return Reply::json(accountRecord(*call.account, call.world.catalog, call.request.origin()));
}

Reply updateAccount(const Call& call)
{
    Form form(call.request);
    // Works on a copy; the account gets it only once the whole form has passed.
    const QJsonObject profile = readProfile(form, call, call.account);
    if (!form.isValid())
        return form.errors();
    call.account->profile = profile;
    // The record is built after the assignment, so the reply shows the new values.
    return call.saved(showAccount(call));
}

Reply changePassword(const Call& call)
{
    Form form(call.request);
    form.check(call.account->hasPassword(form.text(u"old_password")), u"old_password",
               u"The old password is wrong."_s);
    // Runs even if the old password was wrong, so that the caller learns of all problems in one
    // go.
    const QString password = readNewPassword(form, u"new_password1", u"new_password2");
    if (!form.isValid())
        return form.errors();
    call.account->setPassword(password);
    return call.saved(Reply::json(QJsonObject{{u"detail"_s, u"The new password has been saved."_s}}));
}

/// Sends no mail, and does not tell whether the address has an account.
Reply resetPassword(const Call& call)
{
    Form form(call.request);
    form.email(u"email");
    return form.isValid() ? Reply::json(QJsonObject{{u"detail"_s, u"Request received."_s}}) : form.errors();
}

} // namespace

// Turns the stored profile into the form the API shows. The profile holds the country as a bare
// code and the phone as one text; here the country becomes an object with code and name, and the
// phone is split into three fields.
QJsonObject accountRecord(const Account& account, const Catalog& catalog, const QString& origin)
{
    QJsonArray cards;
    for (const SavedCard& card : account.cards)
        cards.append(savedCardRecord(card, catalog, origin));
    const QString country = account.profile[u"country"].toString();
    // Without a stored phone nothing matches, the captures are empty and the number reads as 0, so
    // orNull() writes null for all three phone fields. "+97145550100" gives the code 971 and the
    // national number "45550100".
    const auto phone = splitPhone(account.profile[u"phone"].toString());

    // The copy comes first, because the lines below replace some of its keys.
    QJsonObject record = account.profile;
    record[u"username"] = account.username;
    record[u"country"] = QJsonObject{{u"code"_s, country}, {u"name"_s, countryName(country)}};
    record[u"phone"] = orNull(phone.captured(0));
    record[u"phone_country_code"] = orNull(phone.captured(1).toInt());
    record[u"phone_national_number"] = orNull(phone.captured(2));
    record[u"mycards_set"] = cards;
    return record;
}

// The handlers that use call.account must carry Route::SignedIn. The two entries for the user path
// differ only in their method, which is part of the pattern.
QList<Route> accountRoutes()
{
    return {
        {"POST /api/v1/rest-auth/login/", signIn},
        {"POST /api/v1/rest-auth/registration/", signUp},
        {"POST /api/v1/rest-auth/logout/", signOut},
        {"GET /api/v1/rest-auth/user/", showAccount, Route::SignedIn},
        {"PUT /api/v1/rest-auth/user/", updateAccount, Route::SignedIn},
        {"POST /api/v1/rest-auth/password/change/", changePassword, Route::SignedIn},
        {"POST /api/v1/rest-auth/password/reset/", resetPassword},
    };
}

} // namespace standin
