#pragma once

#include <QString>

namespace ui {

/// The dialogs that a phone's system supplies. Screens reach them only through here, and know nothing of how
/// they are drawn.
class Dialogs {
public:
    /// A short message that needs no answer and outlives the screen. Several in a row are shown in turn.
    static void toast(const QString& message);
};

} // namespace ui
