/*
 * Takes the median of a list, which must not be empty.
 */
#pragma once

#include <QList>

#include <algorithm>

namespace bench {

inline double median(QList<double> values)
{
    std::ranges::sort(values);
    // Of 3 values both indexes are 1; of 4 they are 1 and 2.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

} // namespace bench
