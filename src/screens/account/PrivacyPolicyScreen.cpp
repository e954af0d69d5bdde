/*
 * Sets the title, records the visit and shows the privacy page found on the API host.
 */
#include "screens/account/PrivacyPolicyScreen.h"

#include "data/Analytics.h"
#include "data/Api.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void PrivacyPolicyScreen::initialize()
{
    WebPageScreen::initialize();
    setTitle(u"Privacy Policy"_s);
    Analytics::sendHit(u"Privacy Policy"_s);
    showPage(Api::hostUrl(u"/privacy"_s));
}

} // namespace tavolin
