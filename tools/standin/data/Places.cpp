/*
 * Supplies the countries that have offers, looks up country names by code, and does the geometry
 * on a spherical Earth. Offers are scattered around a country's centre with moved, while
 * kilometersTo measures along the great circle.
 */
#include "standin/data/Places.h"

#include "standin/Samples.h"

#include <QLocale>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace standin {
namespace {

constexpr double EARTH_RADIUS = 6371;

double haversine(double degrees)
{
    return std::pow(std::sin(qDegreesToRadians(degrees) / 2), 2);
}

} // namespace

double Position::kilometersTo(Position other) const
{
    const double narrowing =
        std::cos(qDegreesToRadians(latitude)) * std::cos(qDegreesToRadians(other.latitude));
    const double h =
        haversine(other.latitude - latitude) + narrowing * haversine(other.longitude - longitude);
    // Rounding can push h just past 1 for opposite points, where asin would give NaN.
    return 2 * EARTH_RADIUS * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0)));
}

Position Position::moved(double kilometers, double bearing) const
{
    const double degrees = qRadiansToDegrees(kilometers / EARTH_RADIUS);
    // Treats the surface as flat, which is close enough over short distances: 0.4 km north adds
    // about 0.0036 degrees. A degree of longitude shrinks towards the poles, hence the division by
    // the cosine.
    return {latitude + degrees * std::cos(bearing),
            longitude + degrees * std::sin(bearing) / std::cos(qDegreesToRadians(latitude))};
}

const QList<Country>& countries()
{
    // Built once, so its elements keep their addresses, by which assignCards recognises the first
    // country.
    static const QList<Country> all{
        {u"AE"_s,
         u"Dubai"_s,
         {sample::latitude, sample::longitude},
         sample::duneBank,
         {u"Downtown"_s, u"Al Satwa"_s, u"Jumeirah"_s, u"Al Quoz"_s, u"Deira"_s}},
        {u"SA"_s, u"Riyadh"_s, {24.7136, 46.6753}, 5, {u"Al Olaya"_s, u"Al Malaz"_s, u"Al Nakheel"_s}},
        {u"QA"_s, u"Doha"_s, {25.2854, 51.531}, 7, {u"West Bay"_s, u"Al Sadd"_s, u"Al Dafna"_s}},
        {u"EG"_s, u"Cairo"_s, {30.0444, 31.2357}, 8, {u"Zamalek"_s, u"Garden City"_s, u"Maadi"_s}},
    };
    return all;
}

QString countryName(const QString& code)
{
    const auto territory = QLocale::codeToTerritory(code);
    if (territory != QLocale::AnyTerritory)
        return QLocale::territoryToString(territory);
    return code == u"AN" ? u"Netherlands Antilles"_s : QString(); // Dissolved, but the forms still offer it.
}

} // namespace standin
