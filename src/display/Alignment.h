#pragma once

#include <QtGlobal>

namespace display {

/// Justify stretches, where stretching has a meaning, and is otherwise Left or Top.
enum class HorizontalAlign { Left, Center, Right, Justify };
enum class VerticalAlign { Top, Middle, Bottom, Justify };

/// How far from the leading edge something stands that leaves `room` unused.
constexpr qreal alignedOffset(HorizontalAlign align, qreal room)
{
    return align == HorizontalAlign::Center ? room / 2 : align == HorizontalAlign::Right ? room : 0;
}

constexpr qreal alignedOffset(VerticalAlign align, qreal room)
{
    return align == VerticalAlign::Middle ? room / 2 : align == VerticalAlign::Bottom ? room : 0;
}

} // namespace display
