/*
 * Requests the card list through the shared `send`, and replaces `Constants::cardData` whole when
 * a list arrives.
 */
#include "data/GetCardData.h"

#include "data/Constants.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void GetCardData::execute(const ResultHandler& handler)
{
    const auto store = [](const auto& entries) { Constants::cardData = readEach<CatalogueCard>(entries); };
    send(u"/card/"_s, u"Unable to load the card API."_s, store, handler);
}

} // namespace tavolin
