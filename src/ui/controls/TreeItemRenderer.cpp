/*
 * Puts the default row behind an indented column that holds the open or the closed icon. Measuring
 * and layout both set `lead` aside and leave the rest to the default row, so the two must agree on
 * it.
 */
#include "ui/controls/TreeItemRenderer.h"

namespace ui {

QSizeF TreeItemRenderer::measureContent(Length width)
{
    // The label is measured in what the indentation leaves, which is then added back: in a width
    // of 200 with a lead of 40, it gets 160.
    return ItemRenderer::measureContent(width ? Length(*width - lead()) : width) + QSizeF(lead(), 0);
}

void TreeItemRenderer::layoutContent(const QRectF& area)
{
    placeIcon(*_openIcon, Disclosure::Open, area);
    placeIcon(*_closedIcon, Disclosure::Closed, area);
    ItemRenderer::layoutContent(area.adjusted(lead(), 0, 0, 0));
}

void TreeItemRenderer::setDisclosureIcon(Styled<DisplayObject*>& slot, std::unique_ptr<DisplayObject> icon)
{
    if (!replaceSkin(slot, std::move(icon)) || !*slot)
        return;
    (*slot)->setTouchable(true);
    connect(*slot, &DisplayObject::touched, this, [this, part = *slot](const Touch& touch) {
        if (touch.phase == Touch::Phase::Ended && part->contains(touch.position))
            emit disclosureTapped();
    });
}

void TreeItemRenderer::placeIcon(DisplayObject* icon, Disclosure shownFor, const QRectF& area) const
{
    if (!icon)
        return;
    QRectF bounds({}, icon->preferredSize());
    // The middle of the last indentation step before the label: at depth 2 and 20 a level, 50 from
    // the left, between 40 and 60.
    bounds.moveCenter({area.left() + (_depth + 0.5) * *_indentation, area.center().y()});
    icon->place(bounds);
    icon->setVisible(_disclosure == shownFor);
}

/// A leaf keeps the room of the icon, so that the labels of one level stand in line.
qreal TreeItemRenderer::lead() const
{
    return (_depth + 1) * *_indentation;
}

} // namespace ui
