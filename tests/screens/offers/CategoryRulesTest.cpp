/*
 * Checks the rules that turn the chosen category, the user's cards and the location into a request
 * address, and a reply into rows. They read their input from the shared Constants, so each test
 * sets these first, and the order of the steps counts where a call changes them. The helpers cut
 * the API address off and wrap bare elements into a page of results.
 */
#include "screens/offers/CategoryRules.h"
#include "support/ServicesFixture.h"

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace {

using Cards = QList<MyCardRecord>;

class CategoryRules : public test::ServicesFixture {
protected:
    CategoryRules() { Constants::defaultCountryCode = u"AE"_s; }

    static QString pathOf(const QUrl& url)
    {
        return url.toString(QUrl::FullyEncoded).remove(Constants::apiURL);
    }

    static QString pathFor(const QString& category)
    {
        // The category has to be set before the address is asked for, as getURL takes no argument.
        Constants::selectedCat = category;
        return pathOf(getURL());
    }

    static QList<CategoryListItem> rowsOf(const QByteArray& elements)
    {
        // Only elements that make a valid page belong here, since value() throws on an empty
        // optional.
        return getDataItems(ResultPage::fromJson(R"({"results": [)" + elements + "]}").value());
    }
};

TEST_F(CategoryRules, AddressNamesCategoryCountryCardsAndPosition)
{
    EXPECT_EQ(pathFor(u"Dine"_s), u"/offer/category/5/country/AE/lat/0/long/0/"_s);
    // A latitude of 0 counts as no location, so the longitude of 55.3 is not sent either. The
    // cards are left out as well while nobody is logged in.
    Constants::userLocationLat = 0;
    Constants::userLocationLong = 55.3;
    Constants::myCardsData = Cards{{.cardId = 3, .cardParentCard = 0}, {.cardId = 9, .cardParentCard = 7}};
    EXPECT_EQ(pathFor(u"Other"_s), u"/offer/category/4/country/AE/lat/0/long/0/"_s);

    Constants::loggedIn = true;
    Constants::userLocationLat = 25.2048493;
    // Small numbers must be written out, not as -1e-05.
    Constants::userLocationLong = -0.00001;
    EXPECT_EQ(pathFor(u"Lounges"_s), u"/lounge/country/AE/"_s);
    // Building the address sets this flag as a side effect, and the next category has to take it
    // back.
    EXPECT_TRUE(Constants::isLounge);
    // Cards and their parents are listed in order, and the parent 0 stands for none: 3, 9 and 7
    // become 3,7,9.
    EXPECT_EQ(pathFor(u"Travel"_s),
              u"/offer/category/3/country/AE/cards/3,7,9/lat/25.2048493/long/-0.00001/"_s);
    EXPECT_FALSE(Constants::isLounge);
}

TEST_F(CategoryRules, SearchTextStaysOneSegment)
{
    Constants::selectedCat = u"Lounges"_s;
    // A slash, question mark or hash left as it is would end the segment, and a bare percent sign
    // would start an escape.
    EXPECT_EQ(pathOf(getSearchURL(u"a b/c?d#%1é"_s)),
              u"/lounge/country/AE/search/a%20b%2Fc%3Fd%23%251%C3%A9"_s);
}

TEST_F(CategoryRules, MilesAreCutAndOnlyNumbersAreDistances)
{
    // Miles are cut after one decimal, not rounded: 1.6 km is about 0.99 miles and shows as 0.9,
    // while 0.08 km becomes 0. Kilometres pass unchanged. Null counts as 0, but a list or a quoted
    // number gives no distance.
    const struct {
        const char* unit;
        const char* sent;
        std::optional<double> shown;
    } cases[] = {{"km", "3.456", 3.456}, {"mi", "10", 6.2}, {"mi", "1.6", 0.9},  {"mi", "0.08", 0},
                 {"km", "null", 0},      {"mi", "[]", {}},  {"km", R"("3")", {}}};
    for (const auto& [unit, sent, shown] : cases) {
        Constants::settingsDistanceUnit = QString::fromLatin1(unit);
        EXPECT_EQ(rowsOf(R"({"distance": )" + QByteArray(sent) + "}").first().distance, shown) << sent;
    }
}

TEST_F(CategoryRules, LoungesShowUnlessTheLoadedCardsOpenNone)
{
    // A missing list means that the cards are not loaded yet, which differs from having none: the
    // lounge shows in the first case and not in the second. Card 9 with parent 7 opens nothing; a
    // further card 21, or parent 4 instead, does.
    const struct {
        bool loggedIn;
        std::optional<Cards> cards;
        int rows;
    } cases[] = {{false, Cards{}, 1},
                 {true, std::nullopt, 1},
                 {true, Cards{}, 0},
                 {true, Cards{{.cardId = 9, .cardParentCard = 7}}, 0},
                 {true, Cards{{.cardId = 9}, {.cardId = 21}}, 1},
                 {true, Cards{{.cardId = 9, .cardParentCard = 4}}, 1}};
    Constants::isLounge = true;
    for (const auto& each : cases) {
        Constants::loggedIn = each.loggedIn;
        Constants::myCardsData = each.cards;
        // The pointer difference is the index of the case.
        EXPECT_EQ(rowsOf("{}").size(), each.rows) << "case " << &each - cases;
    }
}

TEST_F(CategoryRules, RowsShowWhatTheyCanOfAnyElement)
{
    // The bare 7 is dropped because it is no object. The object stays, with empty texts where a
    // value is missing or of the wrong type.
    const auto offers =
        rowsOf(R"(7, {"id": "x", "name": null, "merchant": {"logo_thumb": "file:///a"}, "bank": 1})");
    ASSERT_EQ(offers.size(), 1);
    EXPECT_EQ(offers[0].text + offers[0].offertitle + offers[0].bank, QString());
    EXPECT_TRUE(std::holds_alternative<ui::Texture>(offers[0].icon));

    Constants::isLounge = true;
    // Without a code the brackets go too, but the space and the line break stay.
    const auto lounges = rowsOf(R"({"airport_name": "Dubai", "airport_code": "DXB", "terminal": "T1"},
                                   {"airport_name": "Dubai", "terminal": null, "image_set": {}})");
    EXPECT_EQ(lounges.value(0).offertitle, u"Dubai (DXB) \nT1"_s);
    EXPECT_EQ(lounges.value(1).offertitle, u"Dubai \n"_s);

    for (const char* body : {"<html>", "[]", "{}", R"({"results": {}})"})
        EXPECT_FALSE(ResultPage::fromJson(body)) << body;
}

} // namespace
