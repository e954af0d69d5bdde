#pragma once

#include "screens/offers/ExploreBaseScreen.h"
#include "screens/offers/SavedListState.h"
#include "ui/controls/ListOf.h"

namespace tavolin {

class CategoryFeed;
class LoadingAnimation;
class PullToRefresh;
class SearchBar;

/// The offers or lounges of the selected category. Its `CategoryFeed` decides what the rows are; the screen
/// shows them, and opens one for a user with cards.
class ExploreCategoryScreen : public ExploreBaseScreen {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_OFFER{"showOffer"};
    static constexpr QLatin1StringView SHOW_LOUNGE{"showLounge"};
    static constexpr QLatin1StringView SHOW_EXPLORE_CATEGORY_MY_CARDS{"showExploreCategoryMyCards"};

protected:
    void initialize() override;

private:
    enum class View { Loading, Rows, Empty };

    void setupList();
    void addEmptyState();
    void connectFeed();
    void connectPull();
    void addFooter(bool found);
    void addShowMoreButton();
    void show(View view);

    void restore(const SavedListState& state);
    void refreshData();
    void offersFound(bool found);
    void returnTo(qreal scrollPosition);
    void scrollCompleteHandler();
    void openRow(int index);
    void inviteToAddCards();
    SavedListState& savedState() const;

    SearchBar* _searchBar = nullptr;
    ui::ListOf<CategoryListItem>* _list = nullptr;
    PullToRefresh* _pull = nullptr;
    LoadingAnimation* _loader = nullptr;
    ui::LayoutGroup* _emptyState = nullptr;
    CategoryFeed* _feed = nullptr;
    bool _hasFooter = false;
};

} // namespace tavolin
