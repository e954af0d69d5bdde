/*
 * Feeds literal inputs to the text helpers of the detail screens and compares their results, with
 * no app and no server running. The helpers shorten titles, read and print validity days, and
 * complete website addresses.
 */
#include "data/OfferDetail.h"
#include "screens/offers/DetailTexts.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

TEST(DetailTexts, OnlyTitlesOfMoreThan35CharactersAreCut)
{
    EXPECT_EQ(shortenedTitle(QString(35, u'a')), QString(35, u'a'));
    EXPECT_EQ(shortenedTitle(QString(36, u'a')), QString(25, u'a') + u"..."_s);
    EXPECT_EQ(shortenedTitle(QString(36, u'a'), 35), QString(35, u'a') + u"..."_s);
    // A cup takes two UTF-16 units, so 18 of them count 36 and pass the limit. A cut after 25
    // units would split the 13th cup, so 12 whole ones are expected.
    EXPECT_EQ(shortenedTitle(u"🍵"_s.repeated(18)), u"🍵"_s.repeated(12) + u"..."_s);
}

TEST(DetailTexts, ValidityIsTheDayAsTheServerWroteIt)
{
    const auto dayOf = [](const QByteArray& value) {
        return OfferDetail::fromJson(R"({"validity_to_date": )" + value + "}")->validTo;
    };
    // The first value is 04:30 on 2 May in UTC, so converting it to another zone before printing
    // could give Thursday.
    for (const char* value :
         {R"("2019-05-01T23:30:00-05:00")", R"("2019-05-01T00:00:00Z")", R"("2019-05-01")"})
        EXPECT_EQ(validityDate(dayOf(value)), u"Wednesday, 1 May, 2019"_s) << value;
    for (const char* value : {R"("")", R"("soon")", R"("2019-02-30T00:00:00Z")", "null", "7", "[]"})
        EXPECT_FALSE(dayOf(value).isValid()) << value;
}

TEST(DetailTexts, WebsiteAddressGetsItsSchemeAndEscapesOnce)
{
    // In "50%off" the percent sign starts no valid escape and becomes %25, while %20 and %2F stay
    // as given.
    const std::pair<QString, QByteArray> cases[] = {
        {u"example.com/menu"_s, "http://example.com/menu"},
        {u"example.com:8080/menu"_s, "http://example.com:8080/menu"},
        {u"https://example.com/a b?q=é&r=1#top"_s, "https://example.com/a%20b?q=%C3%A9&r=1#top"},
        {u"https://example.com/a%20b%2Fc"_s, "https://example.com/a%20b%2Fc"},
        {u"https://example.com/50%off%20now"_s, "https://example.com/50%25off%20now"},
        {u"tel:123"_s, "http://tel:123"},
    };
    for (const auto& [given, loaded] : cases)
        EXPECT_EQ(websiteAddress(given).toEncoded(), loaded);
}

} // namespace
