/*
 * Arranges Scenery's props into finished pictures. The local functions each lay out one setting,
 * and the public ones choose a seed and a setting inside paint(). Creating the Scenery paints the
 * sky over the whole stage, so it has to come before any prop, and the props then follow from far
 * to near. The colour of an offer's main prop comes from its id and stays the same across its
 * pictures.
 */
#include "standin/art/Pictures.h"
#include "standin/art/Scenery.h"

using namespace Qt::StringLiterals;

namespace standin {

using namespace palette;

namespace {

void terrace(Scenery& scenery, const Offer& offer)
{
    scenery.skyline(310);
    scenery.ground(310);
    scenery.garland();
    scenery.table({400, 372}, brand(offer.id));
    scenery.plant({96, 368}, 1.25);
    scenery.plant({708, 368}, 1);
}

void coast(Scenery& scenery)
{
    scenery.hills(236);
    scenery.water(268);
    scenery.airplane({420, 70}, 0.7);
    scenery.boat({640, 296}, 0.4);
    scenery.boat({410, 344}, 1.1);
    // The foot lies below the stage's edge at 400, so the trunk seems to rise from in front of the
    // picture.
    scenery.palm({56, 410}, 1.35);
}

void poolside(Scenery& scenery, const Offer& offer)
{
    scenery.skyline(250);
    scenery.water(250);
    scenery.ground(336);
    scenery.sunbed({260, 372}, brand(offer.id));
    scenery.sunbed({530, 372}, ACCENT);
    // The negative scale mirrors the palm, so it leans inwards from the right.
    scenery.palm({750, 384}, -1.25);
}

void homestead(Scenery& scenery, const Offer& offer)
{
    scenery.hills(236);
    scenery.palm({170, 366}, 0.9);
    scenery.palm({660, 372}, -1.1);
    scenery.house({400, 366}, 1.25, brand(offer.id), offer.icon);
    scenery.plant({560, 370}, 0.6);
}

void street(Scenery& scenery, const Offer& offer)
{
    scenery.skyline(346);
    scenery.ground(346);
    scenery.palm({84, 360}, 1.05);
    scenery.shop({400, 352}, brand(offer.id), offer.merchant, offer.icon);
    scenery.plant({640, 362}, 0.9);
}

} // namespace

QImage offerScene(const Offer& offer, int number)
{
    return paint(Scenery::SIZE, [&](Canvas& canvas) {
        // Adding a third of the id gives offers whose ids are 3 apart different times of day: ids
        // 3, 6 and 9 give seeds 4, 8 and 12 for the first picture, so dusk, day and night. Each
        // further picture moves on by one.
        Scenery scenery(canvas, offer.id + offer.id / 3 + number - 1);
        // The second picture is a shop front whatever the category.
        if (number == 2 || offer.category == Category::Retail || offer.category == Category::Other)
            street(scenery, offer);
        else if (offer.category == Category::Dine)
            terrace(scenery, offer);
        else if (offer.category == Category::Travel)
            coast(scenery);
        else if (offer.category == Category::Lifestyle)
            poolside(scenery, offer);
        else
            homestead(scenery, offer);
    });
}

QImage loungeScene(int loungeId, int number)
{
    return paint(Scenery::SIZE, [&](Canvas& canvas) {
        const int seed = loungeId + number - 1;
        Scenery scenery(canvas, seed);
        seed % 2 ? scenery.skyline(280) : scenery.hills(220);
        scenery.airplane({416, 104}, 1.1);
        // This covers everything but the panes, so the view has to be complete before it and the
        // furniture has to follow.
        scenery.windows(280);
        scenery.floorLamp({150, 368});
        scenery.armchair({312, 376}, brand(seed));
        scenery.armchair({488, 376}, brand(seed));
        scenery.plant({664, 372}, 1.3);
    });
}

QImage banner()
{
    return paint({800, 1000}, [](Canvas& canvas) {
        Scenery scenery(canvas, 1);
        coast(scenery);
        // Starts where the stage ends, and covers the part of the palm's trunk that reaches below
        // it on this taller image.
        canvas.box({0, 400, 800, 600}, gradient({0, 400}, PLUM, {0, 1000}, mix(PLUM, INK, 0.6F)));
        canvas.text({60, 450, 680, 220}, u"The long weekend is yours"_s, 76, Qt::white);
        canvas.text({90, 680, 620, 110},
                    u"Stays, cruises and dinners for less, with the cards you already hold."_s, 34, CREAM,
                    Qt::AlignCenter, QFont::Medium);
        const QString icons[] = {u"hotel"_s, u"sailing"_s, u"restaurant"_s};
        for (int i = 0; i < 3; ++i) {
            // The centres 260, 400 and 540 are symmetric about the middle of the 800 wide banner.
            canvas.disc({260.0 + 140 * i, 884}, 52, ACCENT);
            canvas.icon({260.0 + 140 * i, 884}, icons[i], 56, Qt::white);
        }
    });
}

} // namespace standin
