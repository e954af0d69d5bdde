/*
 * Draws pictures, map tiles and brochures on request and keeps each successful reply in the World
 * under its path. The route table wraps each handler in once(), which looks there first and calls
 * the handler only for a path it has not kept. The handlers find their item by the number in the
 * path and answer "not found" if it is missing. They read the groups of the patterns by position,
 * so a pattern and its handler must change together.
 */
#include "standin/art/Pictures.h"
#include "standin/data/Lounges.h"
#include "standin/routes/Routes.h"

#include <QBuffer>

namespace standin {
namespace {

Reply png(const QImage& image)
{
    // For PNG, Qt takes a higher quality to mean less compression, so 80 favours speed over a
    // small file. No detail is lost either way.
    constexpr int QUICK_COMPRESSION = 80;
    QBuffer file;
    image.save(&file, "PNG", QUICK_COMPRESSION);
    return {.contentType = "image/png", .body = file.data()};
}

/// The scene, or the square in its middle when the address asks for a thumbnail.
Reply galleryPicture(const Call& call, const QImage& scene)
{
    // Group 3 is the "-thumb" part in both patterns that lead here. It is empty when the address
    // lacks it.
    if (call.text(3).isEmpty())
        return png(scene);
    // Assumes a scene at least as wide as it is high. One of 800 by 400 would be cut from x = 200
    // to a square of 400, then scaled down to 192.
    const int side = scene.height();
    return png(
        scene.copy((scene.width() - side) / 2, 0, side, side).scaledToHeight(192, Qt::SmoothTransformation));
}

Reply showLogo(const Call& call)
{
    const Offer* offer = withId(call.world.offers, call.number(1));
    return offer ? png(merchantLogo(*offer)) : Reply::notFound();
}

Reply showOfferScene(const Call& call)
{
    const Offer* offer = withId(call.world.offers, call.number(1));
    return offer ? galleryPicture(call, offerScene(*offer, call.number(2))) : Reply::notFound();
}

Reply showBrochure(const Call& call)
{
    const Offer* offer = withId(call.world.offers, call.number(1));
    return offer ? Reply{.contentType = "application/pdf", .body = brochure(*offer)} : Reply::notFound();
}

Reply showLoungeScene(const Call& call)
{
    const Lounge* lounge = withId(lounges(), call.number(1));
    return lounge ? galleryPicture(call, loungeScene(lounge->id, call.number(2))) : Reply::notFound();
}

Reply showBankMark(const Call& call)
{
    const Bank* bank = withId(call.world.catalog.banks, call.number(1));
    // A bank without an icon has no mark to draw, so it is treated like an unknown bank.
    return bank && !bank->icon.isEmpty() ? png(bankMark(*bank)) : Reply::notFound();
}

Reply showCardArt(const Call& call)
{
    constexpr QSize WHOLE_CARD(828, 466);
    constexpr QSize WALLET_ROW(828, 250);
    const Catalog& catalog = call.world.catalog;
    const Product* product = withId(catalog.products, call.number(1));
    if (!product || !product->artColor)
        return Reply::notFound();
    // The "-row" suffix is group 2 and picks the lower format; without it the whole card is drawn.
    return png(cardArt(*product, withId(catalog.banks, product->bankId),
                       call.text(2).isEmpty() ? WHOLE_CARD : WALLET_ROW));
}

Reply showBanner(const Call&)
{
    return png(banner());
}

Reply showTile(const Call& call)
{
    constexpr int CLOSEST_ZOOM = 20;
    const int zoom = call.number(1);
    // The pattern lets two digits through, so a zoom from 21 to 99 has to be turned away here. Its
    // limit of seven digits keeps the other two numbers within an int.
    return zoom <= CLOSEST_ZOOM ? png(mapTile(zoom, call.number(2), call.number(3))) : Reply::notFound();
}

// The handler is a template argument, so each instance is a plain function and fits the function
// pointer in Route, which a lambda with captures would not.
template <Route::Handler draw>
Reply once(const Call& call)
{
    if (const auto known = call.world.drawn.constFind(call.request.path); known != call.world.drawn.cend())
        return *known;
    const Reply reply = draw(call);
    // Only successes are kept, so requests for unknown numbers do not fill the table. Nothing here
    // removes an entry: a picture whose data changed later would still be served as first drawn.
    if (reply.status == 200)
        call.world.drawn.insert(call.request.path, reply);
    return reply;
}

} // namespace

QList<Route> mediaRoutes()
{
    return {
        {R"(GET /media/logos/(\d+)\.png)", once<showLogo>},
        {R"(GET /media/offers/(\d+)/([1-3])(-thumb)?\.png)", once<showOfferScene>},
        {R"(GET /media/offers/(\d+)\.pdf)", once<showBrochure>},
        {R"(GET /media/lounges/(\d+)/([1-3])(-thumb)?\.png)", once<showLoungeScene>},
        {R"(GET /media/banks/(\d+)\.png)", once<showBankMark>},
        {R"(GET /media/cards/(\d+)(-row)?\.png)", once<showCardArt>},
        {R"(GET /media/banner\.png)", once<showBanner>},
        {R"(GET /tiles/(\d{1,2})/(\d{1,7})/(\d{1,7})\.png)", once<showTile>},
    };
}

} // namespace standin
