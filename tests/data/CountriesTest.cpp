/*
 * Checks that looking up a country's code leads back to its place in the table.
 */
#include "data/Countries.h"
#include "support/Printers.h"

using namespace tavolin;

TEST(Countries, EachCodeHasOnePosition)
{
    ASSERT_EQ(countryArray().size(), 249);
    // The index of a country counts from 1, positions from 0.
    for (const CountryItem& country : countryArray())
        EXPECT_EQ(countryPosition(country.code), country.index - 1);
    EXPECT_EQ(countryPosition(u"AE"_s), 236);
    EXPECT_EQ(countryPosition({}), -1);
    EXPECT_EQ(countryArray()[1].name, u"Åland Islands"_s);
}
