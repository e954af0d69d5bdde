#pragma once

#include "standin/data/Offers.h"

#include <span>

namespace standin {

/// An invented business and what it offers.
struct Merchant {
    const char* name;
    const char* icon;
    const char* offer;
    const char* about;
};

std::span<const Merchant> merchants(Category category);

} // namespace standin
