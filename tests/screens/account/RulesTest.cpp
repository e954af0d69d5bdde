/*
 * Checks the plain functions behind the account forms without starting the app: the email check,
 * the reading of error replies, the phone code table and the conversion of a profile to JSON. Most
 * tests run a table of inputs, and adding a case there is enough to cover a new rule.
 */
#include "screens/account/EmailCheck.h"
#include "screens/account/FieldErrorReply.h"
#include "screens/account/PhoneCodes.h"
#include "screens/account/Profile.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace tavolin;

TEST(EmailCheck, AcceptsEveryFormOfBothParts)
{
    // Numeric addresses in brackets need four parts of up to three digits, but the range is not
    // checked, so 999 passes. Inside quotes, two dots, a space, another @ and even a quote are
    // allowed.
    for (const char* email : {"a@b.co", "FIRST.last+tag@Mail.Example.COM", "żółć@example.pl", "a@-b-.org",
                              "a@[999.1.22.0]", R"("two words..and@more"@b.co)", R"("a"b"@b.co)"})
        EXPECT_TRUE(isValidEmail(QString::fromUtf8(email))) << email;
}

TEST(EmailCheck, RefusesWhatDoesNotReadWhole)
{
    // The entries fall into groups: missing parts, domains with a bad ending or label, malformed
    // bracketed addresses, misplaced dots, and quotes that are empty, unclosed or closed too
    // early. Letters beyond ASCII are refused in the domain, though they are accepted before the
    // @. Blanks or a line break at either end are not trimmed away.
    for (const char* email : {"",
                              "@",
                              "a",
                              "@b.co",
                              "a@",
                              "a@host",
                              "a@b.c",
                              "a@b.c0m",
                              "a@b.c-m",
                              "a@.co",
                              "a@b..co",
                              "a@b_c.co",
                              "a@ż.pl",
                              "a@b.żż",
                              "a@1.2.3.4",
                              "a@[1.2.3]",
                              "a@[1.2.3.4444]",
                              "a@[1..3.4]",
                              ".a@b.co",
                              "a.@b.co",
                              "a..b@b.co",
                              "a@b@c.co",
                              "a,b@c.co",
                              " a@b.co",
                              "a@b.co ",
                              "a@b.co\n",
                              R"(""@b.co)",
                              R"("a@b.co)",
                              R"("a"b@b.co)",
                              "\"a\nb\"@b.co"})
        EXPECT_FALSE(isValidEmail(QString::fromUtf8(email))) << email;
}

// A check that backtracks would outlast the test's time limit on these.
TEST(EmailCheck, GetsThroughAMegabyte)
{
    // The repeated piece has two characters, so each text is about a million long.
    constexpr int half = 500'000;
    EXPECT_FALSE(isValidEmail(u"\"@"_s.repeated(half)));
    EXPECT_FALSE(isValidEmail(u"a@"_s + u"a."_s.repeated(half)));
    EXPECT_TRUE(isValidEmail(u"a."_s.repeated(half) + u"a@b.co"_s));
}

TEST(FieldErrorReply, GivesOneMessageForEachEntry)
{
    // A list under one key becomes one message joined by commas, "One.,Two.", while a list at the
    // top gives a message for each element. Nested objects are opened and numbers become text.
    // Null, empty lists and anything that does not parse give no message.
    const std::pair<QByteArray, QStringList> cases[]{
        {R"({"a": ["One.", "Two."], "b": "Three."})", {u"One.,Two."_s, u"Three."_s}},
        {R"(["One.", ["Two."]])", {u"One."_s, u"Two."_s}},
        {R"({"a": {"inner": ["One."]}, "b": 7, "c": null, "d": []})", {u"One."_s, u"7"_s}},
        {"", {}},
        {"{}", {}},
        {"true", {}},
        {R"({"a": ["cut)", {}},
        {"<html>Bad Gateway</html>", {}},
    };
    for (const auto& [body, messages] : cases)
        EXPECT_EQ(FieldErrorReply::fromJson(body).messages, messages) << body.toStdString();
}

TEST(PhoneCodes, TheFirstMatchingRowWins)
{
    // A failed search returns -1, for which QList::value gives a default item instead of reading
    // outside the list.
    const auto found = [](const QString& text, QString PhoneCodeItem::*field) {
        return countryCodeArray().value(findPhoneCode(text, field)).name;
    };
    EXPECT_EQ(countryCodeArray().size(), 243);
    // The order by name decides between rows that share a code: for +1, Canada is met first.
    EXPECT_TRUE(std::ranges::is_sorted(countryCodeArray(), {}, &PhoneCodeItem::name));
    EXPECT_EQ(found(u"DO"_s, &PhoneCodeItem::countrycode), u"Dominican Republic (+1809)"_s);
    EXPECT_EQ(found(u"+1"_s, &PhoneCodeItem::phonecode), u"Canada (+1)"_s);
    EXPECT_EQ(found(u"+44"_s, &PhoneCodeItem::phonecode), u"United Kingdom (+44)"_s);
    EXPECT_EQ(findPhoneCode(u"AX"_s, &PhoneCodeItem::countrycode), -1);
    // A bare plus sign must not match as the beginning of a longer code.
    EXPECT_EQ(findPhoneCode(u"+"_s, &PhoneCodeItem::phonecode), -1);
}

TEST(Profile, AnUntouchedPhoneIsSentBackAsItWas)
{
    const auto sent = [](const QString& phone, const QString& code, const QString& national) {
        const UserRecord user{.phone = phone, .phoneCountryCode = code, .phoneNationalNumber = national};
        // The fallback text tells a key that is absent from one that is present but empty.
        return Profile::of(user).toJson().value(u"phone").toString(u"no key"_s);
    };
    // Joining 39 and 612345678 would lose the zero in +390612345678, so the stored number is sent
    // instead. Without a stored number the parts are joined, and if the code or the national
    // number is missing the key is left out.
    EXPECT_EQ(sent(u"+390612345678"_s, u"39"_s, u"612345678"_s), u"+390612345678"_s);
    EXPECT_EQ(sent({}, u"1"_s, u"5550100"_s), u"+15550100"_s);
    EXPECT_EQ(sent(u"+15550100"_s, {}, u"5550100"_s), u"no key"_s);
    EXPECT_EQ(sent({}, u"1"_s, {}), u"no key"_s);
}

TEST(Profile, BirthDatesAreReadWithZerosAndWrittenWithout)
{
    // The zeros of 03 and 07 are dropped on the way out.
    EXPECT_EQ(birthDateText(parseBirthDate(u"1990-03-07"_s)), u"1990-3-7"_s);
    EXPECT_FALSE(parseBirthDate(u"March 1990"_s).isValid());
    // Well formed, but February has no such day.
    EXPECT_FALSE(parseBirthDate(u"1990-2-31"_s).isValid());
}
