/*
 * Requests the bank list through the shared `send`, and replaces `Constants::bankData` whole when
 * a list arrives.
 */
#include "data/GetBankData.h"

#include "data/Constants.h"

using namespace Qt::StringLiterals;

namespace tavolin {

void GetBankData::execute(const ResultHandler& handler)
{
    const auto store = [](const auto& entries) { Constants::bankData = readEach<CatalogueBank>(entries); };
    send(u"/bank/"_s, u"Unable to load the bank API."_s, store, handler);
}

} // namespace tavolin
