/*
 * Brings the application up to a signed-in home screen that has finished loading, and moves it on
 * by events as a user would. A move that ends on the wrong screen stops the process, so no
 * scenario measures the wrong thing.
 */
#include "RunningTavolin.h"

#include "data/Constants.h"

using namespace Qt::StringLiterals;
using tavolin::Constants;

namespace bench {

RunningTavolin::RunningTavolin()
{
    navigator = app.signIn(standin::userWithFullWallet).top<ui::ScreenStack>();
    // Screens opened directly, without the tap that would choose these, still find something to
    // show.
    Constants::selectedCat = u"Dine"_s;
    Constants::offerId = standin::sample::completeOffer;
    Constants::loungeId = standin::sample::completeLounge;
    meter.finishLoading();
}

void RunningTavolin::follow(const QString& event, const QString& screenID)
{
    navigator->activeScreen()->dispatchEvent(event);
    // Moves the tweens on by a second without waiting for it.
    display::TweenEngine::instance().advance(display::Seconds(1));
    meter.finishLoading();
    if (navigator->activeScreenID() != screenID)
        qFatal("%s did not lead to %s", qPrintable(event), qPrintable(screenID));
}

} // namespace bench
