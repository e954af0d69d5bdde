#pragma once

#include "ui/Types.h"

namespace tavolin {

struct InfoRow {
    QString text;
    ui::Texture icon;
};

/// Explains an add form, in a callout that points at its info button.
void showInfoCallout(const QList<InfoRow>& rows, ui::DisplayObject* origin);

} // namespace tavolin
