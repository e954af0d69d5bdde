#include "controls/Gallery.h"
#include "data/EmbeddedAssets.h"
#include "screens/LoadingAnimation.h"
#include "screens/offers/DetailTest.h"
#include "ui/native/PdfView.h"

using namespace Qt::StringLiterals;
using namespace standin;
using tavolin::Constants;
using testing::ElementsAre;

namespace {

constexpr auto OFFER = "GET /api/v1/offer/*";
constexpr auto TOKEN = "GET /rest/session/token";
constexpr auto SUBMISSION = "POST /webform_rest/submit";

class OfferDetails : public test::DetailTest {
protected:
    // Leaves the screen's own texts in their order. One occurrence of the title is dropped for the
    // header, so a body text that happens to equal it would still be reported.
    QStringList body()
    {
        app.waitForReplies();
        QStringList texts = app.texts();
        texts.removeOne(app.activeScreen()->title());
        texts.removeAll(QString());
        return texts;
    }
};

TEST_F(OfferDetails, ShowsEverySectionInOrder)
{
    // The end date is already 1 January 2021 in UTC, yet the day written in the record must be
    // shown. The "-" is left out of the address, and markup appears as plain characters.
    alter(OFFER, R"({"offer_short_description": "Two for one", "offer_description": "<b>On mains</b>",
        "legal_country_exclusions": "Not abroad", "merchant_terms": "Not on Fridays", "redemption_code": "TWO",
        "validity_from_date": "2019-05-01T00:00:00Z", "validity_to_date": "2020-12-31T23:30:00-05:00",
        "sublocality": "5 Spice Lane", "locality": "-", "city": "Dubai", "card_terms": "Pay in full",
        "card_set": [{"card_type": {"name": "A"}}, {"card_type": {"name": "B"}}]})");
    openOffer(sample::completeOffer, QString(36, u'x'));

    // Comparing one joined string checks order and completeness together: an extra, absent or
    // misplaced text fails it.
    EXPECT_EQ(
        body().join(u'|'),
        u"Two for one|<b>On mains</b>|Not abroad|Not on Fridays|Offer Details|Redemption Code:|TWO|Website|"
        "Email|Phone|Valid From: Wednesday, 1 May, 2019|Valid Till: Thursday, 31 Dec, 2020|Location|"
        "5 Spice Lane\nDubai|Eligible Cards|A, B|Pay in full|Offer Feedback"_s);
    EXPECT_EQ(app.activeScreen()->title(), QString(25, u'x') + u"..."_s);
    EXPECT_EQ(app.lastRequest("GET /api/v1/offer/1/").header("Authorization"),
              u"Token "_s + userWithFullWallet.token);
    EXPECT_EQ(app.screenViews().last(), u"Offer ID 1"_s);
}

TEST_F(OfferDetails, ShowsWhatItCanOfAnyObject)
{
    // The replies go from no fields through nulls to wrong types and placeholders such as "." and
    // "-". All must give the same bare screen.
    const QByteArray replies[] = {
        "{}",
        R"({"offer_short_description": null, "merchant": null, "image_set": null, "card_set": null, "city": null})",
        R"({"merchant": 7, "image_set": [1, {}], "card_set": {}, "coordinates": {"coordinates": "x"},
            "merchant_terms": ".", "sublocality": "-", "validity_to_date": "soon", "redemption_url": []})",
    };
    for (const QByteArray& reply : replies) {
        server.faults().answer(OFFER, reply);
        openOffer();
        EXPECT_THAT(body(), ElementsAre(u"Offer Details"_s, u"Location"_s, u"Offer Feedback"_s))
            << reply.data();
        // Without pictures the gallery takes up no room above the texts.
        EXPECT_EQ(app.top<tavolin::Gallery>()->height(), 0);
        app.back();
    }
}

TEST_F(OfferDetails, FirstCardChoosesThePicture)
{
    // The bank's own picture comes first. With the bank or its image null or absent, the
    // provider's icon is used, and an unknown provider gets a general icon. An empty key marks the
    // case that expects the bank's picture.
    const std::pair<QByteArray, QString> cases[] = {
        {R"("provider": "MC", "bank": null)", u"cards/mastercard-icon"_s},
        {R"("provider": "VI", "bank": {"image": null})", u"cards/visa-icon"_s},
        {R"("provider": "AE")", u"cards/americanexpress-icon"_s},
        {R"("provider": "XX")", u"tvl/view-map-icon"_s},
        {R"("provider": "VI", "bank": {"image": ")" + server.address("/bank.png").toUtf8() + "\"}", {}},
    };
    for (const auto& [fields, key] : cases) {
        // The new card_set replaces the sample's as a whole, so a field left out here is really
        // absent from the card.
        alter(OFFER, R"({"card_set": [{"card_type": {"name": "Gold", )" + fields + "}}]}");
        ASSERT_TRUE(openOffer().shows("Eligible Card"));
        const ui::ImageSource expected = key.isEmpty() ? ui::ImageSource(server.address("/bank.png"))
                                                       : tavolin::EmbeddedAssets::getAtlas().getTexture(key);
        EXPECT_TRUE(app.top<ui::ImageLoader>()->source() == expected) << fields.data();
        app.back();
    }
}

TEST_F(OfferDetails, EmailAndPhoneGoToTheSystemAsRecipientsOnly)
{
    alter(OFFER, R"({"redemption_email": "a@example.com?bcc=b@example.com"})");
    openOffer().tap("Email").tap("Phone");
    // The question mark is escaped as %3F. The "bcc" part thus stays within the address and cannot
    // add a second recipient.
    EXPECT_THAT(
        phone.device.openedLinks,
        ElementsAre(QUrl(u"mailto:a@example.com%3Fbcc=b@example.com"_s), QUrl(u"tel:+97145550100"_s)));
}

TEST_F(OfferDetails, FailureLeavesItEmptyAndAlertsOnlyWithoutInternet)
{
    // An array is no valid record, so loading fails although the server can be reached.
    server.faults().answer(OFFER, "[]");
    server.forgetRequests();
    openOffer();
    EXPECT_THAT(body(), testing::IsEmpty());
    // After the failure the app asks for the server's root to find out whether there is a
    // connection. It gets a reply here, so no alert may follow; with the server stopped below, the
    // alert is due.
    app.lastRequest("GET /");
    EXPECT_FALSE(app.alert());

    app.back();
    server.stop();
    EXPECT_TRUE(openOffer().showsAlert("Error"));
}

TEST_F(OfferDetails, DocumentFillsTheScreenBelowTheHeaderAndGoesWithIt)
{
    openOffer(sample::pdfOffer);
    EXPECT_THAT(body(), testing::IsEmpty());
    const auto* view = app.top<ui::PdfView>();
    ASSERT_TRUE(view);
    const qreal top = app.activeScreen()->header()->height();
    // The stage is 375 by 667, and the document gets all of it but the header's height.
    EXPECT_EQ(app.boundsOf(view), QRectF(0, top, 375, 667 - top));
    // A range beyond one stage height shows that the document has really been laid out.
    EXPECT_GT(view->maxScrollPosition().y(), 667);

    EXPECT_EQ(app.tapHeader(Left).screen(), u"home"_s);
    EXPECT_FALSE(app.top<ui::PdfView>());
}

TEST_F(OfferDetails, LateReplyOpensNothingOverTheNextScreen)
{
    server.faults().holdNext(OFFER);
    openOffer(sample::pdfOffer);
    // The request must have reached the server before the user leaves, or there would be no late
    // reply to test.
    ASSERT_TRUE(app.eventually([&] { return server.faults().held() == 1; }));
    EXPECT_TRUE(app.top<tavolin::LoadingAnimation>());
    app.back();
    // The reply for the document arrives after its screen has been left. It must not fetch the PDF
    // or cover the offer opened next.
    server.faults().releaseAll();

    EXPECT_TRUE(openOffer().shows("Offer Details"));
    EXPECT_THAT(server.requests("GET *.pdf"), testing::IsEmpty());
}

TEST_F(OfferDetails, FromANotificationReportsBothViews)
{
    // Set before the screen opens, since the second view it reports is named after this id.
    Constants::notificationId = 77;
    EXPECT_TRUE(openOffer(sample::completeOffer, "New offer", "notificationsOffer").shows("Offer Details"));
    const QStringList views = app.screenViews();
    EXPECT_THAT(views.last(2), ElementsAre(u"Offer ID 1"_s, u"Notification ID 77"_s));
    EXPECT_EQ(app.tap("Close").screen(), u"home"_s);
}

using OfferFeedback = test::DetailTest;

TEST_F(OfferFeedback, ThumbsUpReportsAtOnce)
{
    server.faults().answer(TOKEN, "a-token");
    // The content of the reply does not matter: the message below counts as sent although this is
    // not JSON.
    server.faults().answer(SUBMISSION, "not JSON");
    // Keeps the submission unanswered, so the alert that asks the user to wait stays up long
    // enough to be seen.
    server.faults().hold(SUBMISSION);
    EXPECT_TRUE(openOffer().tap("Thumbs Up").showsAlert("Please wait, while we send your feedback"));

    const Request report = app.lastRequest(SUBMISSION);
    EXPECT_EQ(report.json(),
              QJsonObject({{u"webform_id"_s, u"report_offer"_s},
                           {u"email"_s, userWithFullWallet.email},
                           {u"message"_s, u"Offer ID: 1\n\nReported as: Thumbs Up"_s}}));
    EXPECT_EQ(report.header("X-CSRF-TOKEN"), u"a-token"_s);
    // Joined, the two headers are empty only if both are: neither feedback request may carry the
    // user's token.
    EXPECT_EQ(report.header("Authorization") + app.lastRequest(TOKEN).header("Authorization"), QString());

    server.faults().releaseAll();
    EXPECT_TRUE(app.showsToast("Message Sent"));
    EXPECT_FALSE(app.alert());
}

TEST_F(OfferFeedback, ThumbsDownAsksForAReason)
{
    // Without account details there is no address to send, and the report must leave the email
    // field out altogether.
    Constants::accountDetailsData.reset();
    // Stepping back drops the form along with the reason picked in it.
    openOffer().tap("Thumbs Down").tap("Offer Expired").back();
    EXPECT_FALSE(app.showsNow("Report Offer"));

    // Submitted without a choice, the form sends its preset reason, "Merchant Rejected", and not
    // the "Offer Expired" picked before.
    app.tap("Thumbs Down").tap("Submit Report").waitForReplies();
    app.tap("Thumbs Down").tap("Merchant Unaware").tap("Submit Report").waitForReplies();
    const QList<Request> reports = server.requests(SUBMISSION);
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports[0].json()[u"message"].toString().endsWith(u"Reported as: Merchant Rejected"));
    EXPECT_TRUE(reports[1].json()[u"message"].toString().endsWith(u"Reported as: Merchant Unaware"));
    EXPECT_FALSE(reports[0].json().contains(u"email"));
}

TEST_F(OfferFeedback, EitherFailureIsToldAndLeavesTheBlockUsable)
{
    openOffer();
    // Without a token nothing is submitted, so the count stays 0. In the second round the token
    // arrives and the submission itself fails, which makes 1. The counts run on over both rounds.
    for (const auto& [route, submissions] : {std::pair(TOKEN, 0), std::pair(SUBMISSION, 1)}) {
        // Lifts the failure of the round before; otherwise the token would fail again and the
        // submission would not be reached.
        server.faults().clear();
        server.faults().fail(route);
        app.tap("Thumbs Up").waitForReplies();
        EXPECT_THAT(app.takeToasts(), ElementsAre(u"There was an error sending message"_s));
        EXPECT_EQ(server.requests(SUBMISSION).size(), submissions);
    }
}

TEST_F(OfferFeedback, TwoQuickTapsSendTwoReportsAndLeaveNoAlert)
{
    openOffer().waitForReplies();
    auto* screen = app.activeScreen();
    screen->setScrollPosition(screen->maxScrollPosition());
    // Found once beforehand, so the two taps follow each other directly, with no search for the
    // button in between.
    const QPointF thumb = app.centerOf(app.settle().find("Thumbs Up"));
    app.press(thumb).release().press(thumb).release();

    EXPECT_TRUE(app.eventually([&] { return server.requests(SUBMISSION).size() == 2; }));
    EXPECT_FALSE(app.waitForReplies().alert());
}

using OfferGallery = test::DetailTest;

TEST_F(OfferGallery, PagesAndSymbolsStayInStep)
{
    openOffer().waitForReplies();
    const auto* list = app.top<tavolin::Gallery>()->findChild<ui::List*>();
    auto* symbols = app.top<ui::PageIndicator>();
    EXPECT_EQ(symbols->pageCount(), 3);

    // A page is as wide as the stage, 375, so the swipe to page 1 ends at 375 and page 2 lies at
    // 750.
    app.drag({340, 140}, {30, 140});
    EXPECT_EQ(symbols->selectedIndex(), 1);
    EXPECT_EQ(list->scrollPosition().x(), 375);

    // With three symbols the centre falls on the middle one, so a tap 10 to its right asks for the
    // next page.
    app.tap(app.centerOf(symbols) + QPointF(10, 0));
    EXPECT_EQ(symbols->selectedIndex(), 2);
    EXPECT_EQ(list->scrollPosition().x(), 750);
    // The third picture must end up in the cache once its page is shown; polling allows for the
    // time it takes to load.
    EXPECT_TRUE(
        app.eventually([&] { return bool(Constants::cache.find(server.address("/media/offers/1/3.png"))); }));
}

} // namespace
