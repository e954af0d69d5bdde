/*
 * Declares a tree's row, which knows its depth and whether it is a leaf, closed or open, but not
 * the tree. It reports a tap on its icon by a signal and does not change its own disclosure.
 */
#pragma once

#include "ui/controls/ItemRenderer.h"

namespace ui {

/// The row of a tree: a default row, indented by its depth, behind an icon that opens and closes a branch.
class TreeItemRenderer : public ItemRenderer {
    Q_OBJECT
public:
    // A leaf shows neither icon.
    enum class Disclosure { Leaf, Closed, Open };

    void setDepth(int depth) { change(_depth, depth); }
    void setDisclosure(Disclosure disclosure) { change(_disclosure, disclosure); }

    // Also the width of the column that the icon is centred in, so a wider icon reaches beyond it.
    void setIndentation(qreal perLevel) { change(_indentation, perLevel); }
    void setDisclosureOpenIcon(std::unique_ptr<DisplayObject> icon)
    {
        setDisclosureIcon(_openIcon, std::move(icon));
    }
    void setDisclosureClosedIcon(std::unique_ptr<DisplayObject> icon)
    {
        setDisclosureIcon(_closedIcon, std::move(icon));
    }

signals:
    // Sent when a touch ends inside the icon, not when it begins.
    void disclosureTapped();

protected:
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    void setDisclosureIcon(Styled<DisplayObject*>& slot, std::unique_ptr<DisplayObject> icon);
    void placeIcon(DisplayObject* icon, Disclosure shownFor, const QRectF& area) const;
    qreal lead() const;

    int _depth = 0;
    Disclosure _disclosure = Disclosure::Leaf;
    Styled<qreal> _indentation{20};
    Styled<DisplayObject*> _openIcon;
    Styled<DisplayObject*> _closedIcon;
};

} // namespace ui
