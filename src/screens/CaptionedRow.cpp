#include "screens/CaptionedRow.h"

#include "display/Stage.h"
#include "theme/AppTheme.h"
#include "ui/controls/Label.h"
#include "ui/layouts/HorizontalLayout.h"

using namespace Qt::StringLiterals;

namespace tavolin {

CaptionedRow::CaptionedRow(const QString& caption, qreal captionWidth)
    : LayoutGroup(std::make_shared<ui::HorizontalLayout>(
        ui::LinearLayout::Options{.verticalAlign = ui::VerticalAlign::Middle}))
{
    setLayoutData({.percentWidth = 100});
    auto* label = add<ui::Label>(caption + u": "_s, AppTheme::DEFAULT_TEXT_GREEN);
    label->setWordWrap(true);
    label->setExplicitWidth(display::stageWidth(captionWidth));
}

} // namespace tavolin
