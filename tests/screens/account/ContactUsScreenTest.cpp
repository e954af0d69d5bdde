/*
 * Fills in and sends the contact form, checking the order of its complaints, the JSON it posts and
 * when it is emptied. SetUp opens the form without signing in.
 */
#include "support/AccountTest.h"

using namespace Qt::StringLiterals;
using testing::ElementsAre;

class Contacting : public test::AccountTest {
protected:
    static constexpr auto SUBMIT = "POST /webform_rest/submit";

    void SetUp() override { app.start().goTo("Contact Us"); }
};

TEST_F(Contacting, ChecksRunFromTheTopDown)
{
    // Each Send meets one fault more than the fill before it has mended, so the three toasts come
    // in field order. A lone space is enough for the name.
    app.tap("Send").fill("Full Name", " ").tap("Send").fill("Email Address", "a@b.co").tap("Send");
    EXPECT_THAT(app.takeToasts(),
                ElementsAre(u"Enter a valid Name"_s, u"Enter a valid email address"_s,
                            u"Please type your message"_s));
    EXPECT_TRUE(app.back().reaches("home"));
}

TEST_F(Contacting, OnlySuccessEmptiesTheForm)
{
    writeMessage();
    // Failing and holding the same request gives time to see the inputs disabled before the error
    // arrives.
    server.faults().fail(SUBMIT);
    server.faults().hold(SUBMIT);
    EXPECT_FALSE(app.tap("Send").field("Message").isEnabled());
    server.faults().release(SUBMIT);
    EXPECT_TRUE(app.showsToast("There was an error sending message"));

    server.faults().clear();
    // Nothing is typed again, so this also proves that the failure kept the text.
    EXPECT_TRUE(app.tap("Send").showsToast("Message Sent"));
    const QJsonObject expected{{u"webform_id"_s, u"contact_mobile_app"_s},
                               {u"full_name"_s, u"Mira Khoury"_s},
                               {u"email"_s, u"mira@example.com"_s},
                               {u"message"_s, u"Please add my bank."_s}};
    EXPECT_EQ(app.lastRequest(SUBMIT).json(), expected);
    EXPECT_EQ(app.field("Full Name").text() + app.field("Message").text(), QString());
}
