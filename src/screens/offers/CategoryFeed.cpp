/*
 * Keeps the rows in step with three kinds of request: first page, next page and search. Each goes
 * through `fetch`, which numbers it and passes the page, or nothing on failure, to its handler. A
 * kind has its own serial, so a new search does not drop a first page that is still on its way.
 * While `_backup` is set, `_rows` belongs to the search on the server and the category's list
 * waits in the backup.
 */
#include "screens/offers/CategoryFeed.h"

#include "data/Api.h"
#include "screens/offers/CategoryRules.h"

namespace tavolin {

CategoryFeed::CategoryFeed(Rows& rows, QObject* parent)
    : QObject(parent)
    , _rows(rows)
{
}

void CategoryFeed::fetch(const QUrl& url, Serial& serial, PageHandler handler)
{
    // If `serial` is 4, this request is number 5. A later one makes it 6, and the reply to number
    // 5 then finds 5 against 6 and is dropped. The lambda holds `serial` by reference to see the
    // count at the time of the reply.
    const Serial mine = ++serial;
    // Without an address the handler runs before `fetch` returns, and `failed` is not emitted. The
    // count above has already dropped any earlier request.
    if (url.isEmpty())
        return (this->*handler)(std::nullopt);
    Api::get(url, this, [this, mine, &serial, handler](const HttpReply& reply) {
        if (mine != serial)
            return;
        const auto page = reply.ok() ? ResultPage::fromJson(reply.body) : std::nullopt;
        (this->*handler)(page);
        if (!page)
            emit failed();
    });
}

void CategoryFeed::loadFirstPage()
{
    dropNextPage();
    fetch(getURL(), _firstPageSerial, &CategoryFeed::onFirstPage);
}

void CategoryFeed::onFirstPage(const std::optional<ResultPage>& page)
{
    // Paging may have begun again since the request was sent, and its page would continue the old
    // list.
    dropNextPage();
    const auto rows = page ? getDataItems(*page) : QList<CategoryListItem>();
    _nextDataURL = page ? page->next : QUrl();
    // The new backup has scroll position 0, so the end of the search shows the new list from its
    // top.
    if (_backup) // A search has begun meanwhile; the page waits behind its results.
        _backup = Backup{.rows = rows};
    else
        _rows.replace(rows);
    emit firstPageLoaded(!rows.isEmpty());
}

void CategoryFeed::loadNextData()
{
    if (_nextDataURL.isEmpty() || _nextDataLoading || _backup)
        return;
    _nextDataLoading = true;
    emit nextDataLoadingChanged(true);
    fetch(_nextDataURL, _nextPageSerial, &CategoryFeed::onNextPage);
}

void CategoryFeed::onNextPage(const std::optional<ResultPage>& page)
{
    // A failed page also clears the address, so paging stops until a first page or a restored
    // state sets it again.
    _nextDataURL = page ? page->next : QUrl();
    if (page)
        _rows.appendAll(getDataItems(*page));
    dropNextPage();
}

void CategoryFeed::dropPages()
{
    ++_firstPageSerial;
    dropNextPage();
}

void CategoryFeed::dropNextPage()
{
    ++_nextPageSerial;
    if (std::exchange(_nextDataLoading, false))
        emit nextDataLoadingChanged(false);
}

void CategoryFeed::search(const QString& text, qreal scrollPosition)
{
    // Stores the new text and compares the old one with it, so the same text twice starts nothing.
    if (std::exchange(_searchText, text) == text)
        return;
    if (text.isEmpty())
        endSearch();
    else if (userHasCards())
        searchServer(scrollPosition);
    else
        filterRows();
}

void CategoryFeed::filterRows()
{
    _rows.setFilter([wanted = _searchText.toLower()](const CategoryListItem& row) {
        return row.text.toLower().contains(wanted);
    });
}

void CategoryFeed::searchServer(qreal scrollPosition)
{
    // A next page that arrived now would be appended to the search results.
    dropNextPage();
    // Only the first search takes the backup. When "pi" becomes "piz", the rows may already be
    // results.
    if (!_backup)
        _backup = Backup{.rows = _rows.all(), .scrollPosition = scrollPosition};
    fetch(getSearchURL(_searchText), _searchSerial, &CategoryFeed::onSearchResults);
}

void CategoryFeed::onSearchResults(const std::optional<ResultPage>& page)
{
    if (page)
        return _rows.replace(getDataItems(*page));
    // Goes through `search` so that the stored text is cleared too, and the same words can be
    // tried again.
    search({}, 0);
    emit searchFailed();
}

void CategoryFeed::endSearch()
{
    // Drops a search still on its way, which would otherwise replace the restored rows. The next
    // two steps undo the local filter and the search on the server.
    ++_searchSerial;
    _rows.setFilter({});
    if (const auto backup = std::exchange(_backup, std::nullopt)) {
        _rows.replace(backup->rows);
        emit rowsRestored(backup->scrollPosition);
    }
}

SavedListState CategoryFeed::save(qreal scrollPosition) const
{
    SavedListState state{.savedListData = _backup ? _backup->rows : _rows.all(),
                         .savedVerticalScrollPosition = scrollPosition,
                         .savedNextDataURL = _nextDataURL};
    // Only a search on the server is saved. The text of a local filter is left out.
    if (_backup) {
        state.savedSearchTextInput = _searchText;
        state.savedSearchResults = _rows.all();
    }
    return state;
}

void CategoryFeed::restore(const SavedListState& state)
{
    const auto rows = state.savedListData.value_or(QList<CategoryListItem>());
    _nextDataURL = state.savedNextDataURL;
    _searchText = state.savedSearchTextInput;
    if (state.savedSearchResults)
        _backup = Backup{.rows = rows, .scrollPosition = state.savedVerticalScrollPosition};
    _rows.replace(state.savedSearchResults.value_or(rows));
    emit rowsRestored(state.savedVerticalScrollPosition);
}

} // namespace tavolin
