#pragma once

#include "ui/controls/LayoutGroup.h"

namespace tavolin {

/// One row of a form, as wide as the form: a caption and, after it, whatever is added.
class CaptionedRow : public ui::LayoutGroup {
    Q_OBJECT
public:
    /// The caption is shown with ": " after it, and takes the given fraction of the stage's width.
    CaptionedRow(const QString& caption, qreal captionWidth);
};

} // namespace tavolin
