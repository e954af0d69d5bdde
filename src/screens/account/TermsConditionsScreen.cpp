/*
 * Titles the web page screen, counts the visit in the analytics and opens the `/terms` page of the
 * API host.
 */
#include "screens/account/TermsConditionsScreen.h"

#include "data/Analytics.h"
#include "data/Api.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void TermsConditionsScreen::initialize()
{
    WebPageScreen::initialize();
    setTitle(u"Terms & Condtions"_s);
    Analytics::sendHit(u"Terms and Conditions"_s);
    showPage(Api::hostUrl(u"/terms"_s));
}

} // namespace tavolin
