#pragma once

#include "data/CatalogueRequest.h"

namespace tavolin {

/// Fetches the bank catalogue into `Constants::bankData`.
class GetBankData : public CatalogueRequest {
public:
    static void execute(const ResultHandler& handler);
};

} // namespace tavolin
