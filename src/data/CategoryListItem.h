#pragma once

#include "ui/controls/ImageLoader.h"

namespace tavolin {

/// One row of a category's list: an offer or a lounge, as it is shown.
struct CategoryListItem {
    int id = 0;
    /// The name of the merchant or of the lounge.
    QString text;
    ui::ImageSource icon;
    /// The offer's name, or the lounge's airport over its terminal.
    QString offertitle;
    /// In the user's unit.
    std::optional<double> distance;
    QString bank;
    bool featured = false;
};

} // namespace tavolin
