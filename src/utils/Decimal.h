#pragma once

#include <QLocale>

namespace tavolin {

/// The fewest digits that read back as the same number, never with an exponent: "25.2", "3".
inline QString shortestDecimal(double number)
{
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

} // namespace tavolin
