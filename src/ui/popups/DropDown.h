#pragma once

#include <QRectF>

namespace ui {

/// Where a pop-up hangs from `anchor`: below it or, if it fits only there, above. When it fits on neither
/// side it is shortened to the larger, so it never covers the anchor.
QRectF dropDownBounds(QSizeF wanted, const QRectF& anchor, QSizeF stage);

} // namespace ui
