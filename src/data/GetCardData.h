#pragma once

#include "data/CatalogueRequest.h"

namespace tavolin {

/// Fetches the card catalogue into `Constants::cardData`.
class GetCardData : public CatalogueRequest {
public:
    static void execute(const ResultHandler& handler);
};

} // namespace tavolin
