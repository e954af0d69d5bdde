#pragma once

#include "ui/native/Dialogs.h"

namespace tavolin {

/// The expiry of a bank-card form, as the text that its button shows: "3/2027", "03/2025", or a text that
/// stands for none.
struct CardExpiry {
    QString text;

    bool isSet() const;

    /// The first day of the month, in the digits of the text: "2027-3-1".
    QString wireForm() const;

    /// The months, and this year with the twenty after it, each column on this expiry's row if it has one.
    std::array<ui::Dialogs::Column, 2> columns(int currentYear) const;

    static CardExpiry fromRows(int monthRow, int yearRow, int currentYear);
};

} // namespace tavolin
