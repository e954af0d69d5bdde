#pragma once

// Which file of the application folder is shown while the application loads.

#include <QSize>
#include <QString>

#include <optional>

namespace tavolin {

/// On iOS: the picture made for exactly this screen resolution, if there is one.
std::optional<QString> launchImageForResolution(QSize pixels);

/// Elsewhere: the narrowest picture that fills a stage so many pixels wide.
QString launchImageForStageWidth(int pixels);

} // namespace tavolin
