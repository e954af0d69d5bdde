#pragma once

// The categories, the addresses of their lists, and how a page becomes rows. Each rule reads `Constants`
// when it is applied, so new settings, cards and positions count from the next request on.

#include "data/CategoryListItem.h"
#include "data/ResultPage.h"

#include <array>

namespace tavolin {

struct Category {
    QLatin1StringView label;
    QLatin1StringView picture;
    /// What the server calls a category of offers. The lounges have a list of their own.
    std::optional<int> number;
};

/// In the order of the explore screen.
constexpr auto CATEGORIES = std::to_array<Category>({
    {QLatin1StringView("Dine"), QLatin1StringView("tvl/explore-dining"), 5},
    {QLatin1StringView("Travel"), QLatin1StringView("tvl/explore-travel"), 3},
    {QLatin1StringView("Lifestyle"), QLatin1StringView("tvl/explore-lifestyle"), 2},
    {QLatin1StringView("Retail"), QLatin1StringView("tvl/explore-retail"), 1},
    {QLatin1StringView("Lounges"), QLatin1StringView("tvl/explore-lounges"), std::nullopt},
    {QLatin1StringView("Insurance"), QLatin1StringView("tvl/explore-insurance"), 8},
    {QLatin1StringView("Other"), QLatin1StringView("tvl/explore-others"), 4},
});

/// False for a user who is signed out, and while the card list is not loaded.
bool userHasCards();

/// The first page of the selected category; empty without a home country. Sets `Constants::isLounge`.
QUrl getURL();
QUrl getSearchURL(const QString& text);

/// Of offers or, as `Constants::isLounge` says, of lounges: none for a user whose cards open no lounge.
QList<CategoryListItem> getDataItems(const ResultPage& page);

} // namespace tavolin
