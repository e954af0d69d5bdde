#pragma once

#include "data/CategoryListItem.h"
#include "display/Quad.h"
#include "display/TextField.h"
#include "ui/controls/LayoutGroupItemRenderer.h"

namespace tavolin {

/// A row of a category's list: the picture over the distance, and beside them the name, the title and the
/// bank. It places its parts itself, without nested groups, because it is refilled while the list scrolls.
class CategoryOfferRenderer : public ui::LayoutGroupItemRenderer {
    Q_OBJECT
public:
    CategoryOfferRenderer();

    void commitData(const CategoryListItem& item);

protected:
    QSizeF measureContent(ui::Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    display::TextField* addText(const ui::TextFormat& format);
    void layoutPicture(const QRectF& column);
    void layoutTexts(const QRectF& column);
    qreal columnTop(const QRectF& column, qreal height) const;

    ui::VerticalAlign _columnAlign;
    ui::ImageLoader* _icon;
    display::TextField* _distance;
    display::TextField* _name;
    display::TextField* _title;
    display::Quad* _separator;
    display::TextField* _bank;
    display::Image* _star;
};

} // namespace tavolin
