/*
 * Lays out a row of a card form with the caption and "(Optional)" stacked on the left; controls
 * added later follow to the right.
 */
#include "screens/wallet/OptionalRow.h"

#include "display/Stage.h"
#include "screens/FormParts.h"
#include "theme/AppTheme.h"
#include "ui/controls/Label.h"
#include "utils/HorizontalLayoutBuilder.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

OptionalRow::OptionalRow(const QString& caption, ui::VerticalAlign align)
    : LayoutGroup(HorizontalLayoutBuilder().setVerticalAlign(align).build())
{
    // The row's fixed width is what the captions' 100 percent below is measured against.
    setExplicitWidth(display::stageWidth(0.9));
    auto* captions = add<ui::LayoutGroup>(VerticalLayoutBuilder().build());
    captions->setLayoutData({.percentWidth = 100});
    captions->add(makeCaption(caption));
    captions->add<ui::Label>(u"(Optional)"_s, AppTheme::SMALL_TEXT_GREEN);
}

} // namespace tavolin
