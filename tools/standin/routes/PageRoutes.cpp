/*
 * Builds the HTML pages: a home page, the terms, the privacy policy and two pages for each
 * merchant. A handler joins blocks from section(), at times with a tag of its own, and page() sets
 * them into a common frame with the style. Titles, headings and texts are escaped on the way, but
 * the joined content is not, so a handler that writes its own tags must escape what it puts into
 * them. The links between the two merchant pages are relative and depend on the slash at the end
 * of the first one's path.
 */
#include "standin/routes/Routes.h"

using namespace Qt::StringLiterals;

namespace standin {
namespace {

// Expects a plain title and finished HTML as content. Escaping the content here would show its
// tags as text.
Reply page(const QString& title, const QString& content)
{
    // Both places are filled in one pass, so a "%2" within a title stays as it is. The percent
    // sign in the style is followed by a blank and is not taken for a place. The heading and the
    // pictures undo the 22px padding of the body with negative margins, hence the 44px of extra
    // width. The empty icon keeps browsers from asking for /favicon.ico.
    const QString html = uR"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>%1</title>
<style>
  body { max-width: 32rem; margin: 0 auto; padding: 0 22px 32px; background: #faf7f4; color: #20222a;
         font: 500 16px/1.55 Quicksand, sans-serif }
  ::-webkit-scrollbar { display: none }
  h1 { margin: 0 -22px; padding: 32px 22px 22px; font-size: 26px; line-height: 1.2; color: #fff;
       background: linear-gradient(120deg, #e54252, #8b346f) }
  h2 { margin: 24px 0 -10px; font-size: 18px; color: #8b346f }
  img { display: block; width: calc(100% + 44px); aspect-ratio: 2; margin: 0 -22px }
  a { display: block; margin-top: 22px; padding: 12px; border-radius: 24px; background: #20222a; color: #fff;
      font-weight: 700; text-align: center; text-decoration: none }
</style>
<h1>%1</h1>
%2
</html>
)"_s.arg(title.toHtmlEscaped(), content);
    return {.contentType = "text/html; charset=utf-8", .body = html.toUtf8()};
}

// Takes plain text for both parts. Markup passed in here would appear on the page as written.
QString section(const QString& heading, const QString& text)
{
    return u"<h2>%1</h2><p>%2</p>"_s.arg(heading.toHtmlEscaped(), text.toHtmlEscaped());
}

Reply home(const Call&)
{
    return page(u"Tavolin"_s,
                section(u"The stand-in server"_s, u"Every bank, merchant and lounge here is invented."_s));
}

Reply terms(const Call&)
{
    // The bare "&" is right here, because page() escapes the title.
    return page(u"Terms & Conditions"_s,
                section(u"What Tavolin does"_s,
                        u"Tavolin shows the offers and airport lounges that your cards give you. "
                        "It is not a bank and takes no payments."_s)
                    + section(u"Offers"_s,
                              u"Each offer is made by its merchant or bank, who may change or end it. "
                              "Please ask before you pay."_s)
                    + section(u"Your account"_s,
                              u"Keep your password to yourself, and tell us if someone else has used it."_s)
                    + section(u"About this page"_s,
                              u"This is sample text for trying the application. It binds nobody."_s));
}

Reply privacy(const Call&)
{
    return page(u"Privacy Policy"_s,
                section(u"What we keep"_s,
                        u"Your name, how to reach you, and which kinds of card you hold. "
                        "We never ask for a card number."_s)
                    + section(u"Your location"_s,
                              u"It is used to find your country and to show how far away each offer is."_s)
                    + section(u"Notifications"_s,
                              u"We tell you about new offers. You can turn that off in the settings."_s)
                    + section(u"About this page"_s,
                              u"This is sample text for trying the application. It binds nobody."_s));
}

Reply merchantHome(const Call& call)
{
    const Offer* offer = withId(call.world.offers, call.number(1));
    if (!offer)
        return Reply::notFound();
    // The picture is named from the root of the server and comes from the media routes, which draw
    // it for any known offer. The link "visit" leads from /merchants/7/ to /merchants/7/visit.
    return page(offer->merchant,
                uR"(<img src="/media/offers/%1/1.png" alt="">)"_s.arg(offer->id)
                    + section(offer->title, offer->description)
                    + uR"(<a href="visit">Plan your visit</a>)"_s);
}

Reply merchantVisit(const Call& call)
{
    const Offer* offer = withId(call.world.offers, call.number(1));
    if (!offer)
        return Reply::notFound();
    // The link "./" leads from /merchants/7/visit back to /merchants/7/. The merchant's name goes
    // straight into a tag, past section(), so it is escaped on the spot.
    return page(u"Plan your visit"_s,
                section(u"Find us"_s, QStringList{offer->street, offer->district, offer->city}.join(u", "))
                    + section(u"Opening hours"_s, u"Every day from nine in the morning until late."_s)
                    + uR"(<a href="./">Back to %1</a>)"_s.arg(offer->merchant.toHtmlEscaped()));
}

} // namespace

// The slash at the end of the merchant's address is required: without it no pattern matches, and
// the relative link would lead to the wrong place.
QList<Route> pageRoutes()
{
    return {
        {"GET /", home},
        {"GET /terms", terms},
        {"GET /privacy", privacy},
        {R"(GET /merchants/(\d+)/)", merchantHome},
        {R"(GET /merchants/(\d+)/visit)", merchantVisit},
    };
}

} // namespace standin
