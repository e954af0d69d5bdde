#pragma once

#include "display/Alignment.h"

#include <QFont>
#include <QRgb>

namespace display {

/// How a text looks. It is a value: each control has its own.
struct TextFormat {
    QString font; ///< The family; empty for the application's font.
    int size = 18;
    QRgb color = 0x000000;
    bool bold = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    qreal leading = 0; ///< Extra space between lines.

    QFont toFont() const;

    bool operator==(const TextFormat&) const = default;
};

} // namespace display
