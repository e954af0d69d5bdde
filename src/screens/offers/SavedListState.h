#pragma once

#include "data/CategoryListItem.h"

#include <QUrl>

namespace tavolin {

/// What the category list keeps in its property bag while one of its rows is open.
struct SavedListState {
    /// During a search, the rows from before it. Without them nothing is saved.
    std::optional<QList<CategoryListItem>> savedListData;
    qreal savedVerticalScrollPosition = 0;
    QUrl savedNextDataURL;
    QString savedSearchTextInput;
    std::optional<QList<CategoryListItem>> savedSearchResults;
};

} // namespace tavolin
