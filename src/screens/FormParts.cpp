/*
 * Builds the column layout and the captions that forms share.
 */
#include "screens/FormParts.h"

#include "theme/AppTheme.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

std::shared_ptr<ui::Layout> formLayout()
{
    return VerticalLayoutBuilder()
        .setPadding(10)
        .setGap(15)
        .setHorizontalAlign(ui::HorizontalAlign::Center)
        .build();
}

std::unique_ptr<ui::Label> makeCaption(const QString& name, Colon colon)
{
    // The colon brings its own space, so "Email" becomes "Email: " and a value can follow
    // directly.
    return std::make_unique<ui::Label>(colon == Colon::With ? name + u": "_s : name,
                                       AppTheme::DEFAULT_TEXT_GREEN);
}

} // namespace tavolin
