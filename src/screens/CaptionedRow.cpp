/*
 * Puts a caption at the start of a full-width row, centred vertically with what follows it.
 */
#include "screens/CaptionedRow.h"

#include "display/Stage.h"
#include "screens/FormParts.h"
#include "ui/layouts/HorizontalLayout.h"

namespace tavolin {

CaptionedRow::CaptionedRow(const QString& caption, qreal captionWidth)
    : LayoutGroup(std::make_shared<ui::HorizontalLayout>(
        ui::LinearLayout::Options{.verticalAlign = ui::VerticalAlign::Middle}))
{
    setLayoutData({.percentWidth = 100});
    auto* label = add(makeCaption(caption));
    // With its width fixed below, a long caption wraps instead of pushing the control aside.
    label->setWordWrap(true);
    label->setExplicitWidth(display::stageWidth(captionWidth));
}

} // namespace tavolin
