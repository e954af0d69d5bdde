#pragma once

#include <QList>
#include <QStringList>

namespace standin {

struct Position {
    double latitude = 0;
    double longitude = 0;

    double kilometersTo(Position other) const;
    /// The bearing is in radians, clockwise from north.
    Position moved(double kilometers, double bearing) const;
};

/// A country that has offers, with the one city in which they lie.
struct Country {
    QString code;
    QString city;
    Position center;
    int bankId; ///< The bank that gives most of them.
    QStringList districts;
};

/// The home of the sample users comes first.
const QList<Country>& countries();

/// Empty for a code that names no country.
QString countryName(const QString& code);

} // namespace standin
