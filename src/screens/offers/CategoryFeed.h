#pragma once

#include "data/ResultPage.h"
#include "screens/offers/SavedListState.h"
#include "ui/lists/ListCollection.h"

namespace tavolin {

/// Fills the rows of the selected category: its first page, the pages that follow, and searches. The reply
/// or failure of a request that a later one has superseded is dropped. It needs no window.
class CategoryFeed : public QObject {
    Q_OBJECT
public:
    using Rows = ui::ListCollection<CategoryListItem>;

    CategoryFeed(Rows& rows, QObject* parent);

    void loadFirstPage();

    /// Does nothing on the last page, while a page is on its way, and during a search on the server.
    void loadNextData();

    /// Gives up the pages that are on their way.
    void dropPages();

    /// On the server for a user with cards, else among the loaded rows. The empty text ends the search.
    void search(const QString& text, qreal scrollPosition);

    SavedListState save(qreal scrollPosition) const;
    void restore(const SavedListState& state);

signals:
    /// A failure counts as a page without rows.
    void firstPageLoaded(bool found);
    void nextDataLoadingChanged(bool loading);

    /// Earlier rows are back, and the list should stand where it stood.
    void rowsRestored(qreal scrollPosition);
    void searchFailed();

    /// Any request has failed.
    void failed();

private:
    /// Numbers the requests of one kind. Only the latest is answered, so counting on drops it.
    using Serial = int;
    using PageHandler = void (CategoryFeed::*)(const std::optional<ResultPage>&);

    struct Backup {
        QList<CategoryListItem> rows;
        qreal scrollPosition = 0;
    };

    void fetch(const QUrl& url, Serial& serial, PageHandler handler);
    void onFirstPage(const std::optional<ResultPage>& page);
    void onNextPage(const std::optional<ResultPage>& page);
    void onSearchResults(const std::optional<ResultPage>& page);
    void dropNextPage();
    void filterRows();
    void searchServer(qreal scrollPosition);
    void endSearch();

    Rows& _rows;
    QUrl _nextDataURL;
    bool _nextDataLoading = false;
    QString _searchText;
    /// The list from before a search on the server. Paging is paused while it is held.
    std::optional<Backup> _backup;
    Serial _firstPageSerial = 0;
    Serial _nextPageSerial = 0;
    Serial _searchSerial = 0;
};

} // namespace tavolin
