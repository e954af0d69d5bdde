/*
 * Gathers the style providers of nine screen classes and expects no two of them to be the same. It
 * adds no set-up of its own to the themed fixture.
 */
#include "screens/BaseScreen.h"
#include "screens/ChildBaseScreen.h"
#include "screens/account/AccountDetailsScreen.h"
#include "screens/offers/LoungeScreen.h"
#include "screens/offers/OfferScreen.h"
#include "screens/shell/HomeScreen.h"
#include "screens/shell/MainMenuScreen.h"
#include "screens/wallet/MyCardsScreen.h"
#include "support/ThemedTest.h"

#include <set>

using namespace tavolin;

namespace {

using ThemedScreens = test::ThemedTest;

// The theme knows these classes only by name. One that it misses would quietly be dressed as a plain screen.
TEST_F(ThemedScreens, EachHasAStyleOfItsOwn)
{
    // The panel screen is looked up through its meta-object and the others through their own
    // accessor.
    const auto providers = {ui::StyleProvider::nearest(ui::PanelScreen::staticMetaObject),
                            HomeScreen::globalStyleProvider(),
                            MainMenuScreen::globalStyleProvider(),
                            BaseScreen::globalStyleProvider(),
                            ChildBaseScreen::globalStyleProvider(),
                            OfferScreen::globalStyleProvider(),
                            LoungeScreen::globalStyleProvider(),
                            AccountDetailsScreen::globalStyleProvider(),
                            MyCardsScreen::globalStyleProvider()};
    // A set keeps equal providers once, so two screens that share one leave eight entries against
    // nine.
    EXPECT_EQ(std::set(providers).size(), providers.size());
}

} // namespace
