#pragma once

#include <QList>
#include <QString>

namespace tavolin {

/// One row of the country table.
struct CountryItem {
    QString name;
    /// ISO 3166-1 alpha-2, in upper case.
    QString code;
    /// The row's position, counted from 1.
    int index = 0;
};

/// The countries that every country picker offers, in its order.
const QList<CountryItem>& countryArray();

/// The picker position of the country with this code, or -1 (no selection) when no row has it.
int countryPosition(const QString& code);

} // namespace tavolin
