/*
 * Opens the lounge screen from the home screen with altered, sparse or broken records and checks
 * the texts, icons, scrolling and alerts that follow. Each test sets the server's answer before it
 * opens the lounge, because the screen asks for the record as it opens.
 */
#include "screens/offers/DetailTest.h"
#include "ui/controls/ItemRenderer.h"

using namespace Qt::StringLiterals;
using namespace standin;

namespace {

constexpr auto LOUNGE = "GET /api/v1/lounge/*";

using LoungeDetails = test::DetailTest;

TEST_F(LoungeDetails, ShowsItsHeadingFacilitiesAndTerms)
{
    // A lone "." counts as no text. Facility codes are matched with their case, so "Wifi" gets an
    // icon and "wifi" just its name.
    alter(LOUNGE, R"({"location": "Airside", "additional": "Adults only", "conditions": ".", "facility_set": [
        {"facility_type": {"name": "Known", "code": "Wifi"}}, {"facility_type": {"name": "Odd", "code": "wifi"}}]})");
    openLounge(sample::completeLounge, QString(36, u'x')).waitForReplies();

    EXPECT_THAT(app.texts(),
                testing::IsSupersetOf(
                    {QString(35, u'x') + u"..."_s, u"Horizon Lounge\nDubai International (DXB)\nTerminal 1"_s,
                     u"Location:"_s, u"Airside"_s, u"Terms & Conditions:"_s, u"Adults only"_s}));
    EXPECT_FALSE(app.showsNow("."));
    QStringList withIcon;
    for (const auto* tile : app.all<ui::ItemRenderer>()) {
        if (tile->icon())
            withIcon << tile->label();
    }
    EXPECT_EQ(withIcon, QStringList{u"Known"_s});
    EXPECT_TRUE(app.showsNow("Odd"));
    EXPECT_EQ(app.screenViews().last(), u"Lounge ID 1"_s);
}

TEST_F(LoungeDetails, ScrollsByItsGalleryAndItsTiles)
{
    openLounge().waitForReplies();
    for (const QPointF finger : {QPointF(187, 220), QPointF(187, 600)}) {
        // Starting from the top puts the gallery and the tiles under the same two points in both
        // rounds.
        app.activeScreen()->setScrollPosition({});
        app.settle().drag(finger, finger - QPointF(0, 150));
        EXPECT_GT(app.activeScreen()->scrollPosition().y(), 80);
    }
}

TEST_F(LoungeDetails, LeavesOutWhatTheLoungeLacks)
{
    // The heading ends in a line break because its third line, the terminal, is empty for this
    // lounge.
    EXPECT_TRUE(openLounge(sample::bareLounge).shows("Transit Corner\nFujairah International (FJR)\n"));
    EXPECT_FALSE(app.showsNow("Terms & Conditions:"));

    app.back();
    // Wrong types and null entries must neither stop the screen from showing nor be printed as the
    // word "null".
    server.faults().answer(LOUNGE, R"({"lounge_name": null, "image_set": 3, "facility_set": [{}, null]})");
    EXPECT_TRUE(openLounge().shows("Location:"));
    EXPECT_FALSE(app.texts().join(u' ').contains(u"null"));
}

TEST_F(LoungeDetails, StaysEmptyWithoutARecord)
{
    // A reply that is not JSON leaves the screen empty but usable; the alert is expected below,
    // where the server cannot be reached.
    server.faults().answer(LOUNGE, "<html>");
    EXPECT_FALSE(openLounge().waitForReplies().showsNow("Location:"));
    EXPECT_EQ(app.tapHeader(Left).screen(), u"home"_s);

    server.stop();
    EXPECT_TRUE(openLounge().showsAlert("Error"));
}

} // namespace
