#pragma once

#include "display/TextField.h"
#include "ui/controls/LayoutGroup.h"
#include "ui/controls/TextControl.h"
#include "ui/layouts/HorizontalLayout.h"

namespace ui {

/// A title between a row of items at the left and one at the right.
class Header : public TextControl {
    Q_OBJECT
public:
    Header();

    Container& leftItems() { return *_left; }
    Container& rightItems() { return *_right; }

    /// The items at the left, or for any other side those at the right.
    std::vector<DisplayObject*> items(Side side) const
    {
        return (side == Side::Left ? _left : _right)->items();
    }

    void setTitle(const QString& title) { _title->setText(title); }
    void setWordWrap(bool wordWrap) { _title->setWordWrap(wordWrap); }

    /// A title too long for its line is wrapped in this smaller size, rather than cut short.
    void setLongTitleSize(int size) { change(_longTitleSize, size); }
    void setMaxTitleWidth(qreal width) { _title->setMaxWidth(width); }

    /// A title gives way to the items before it is cut short.
    void setTitleAlign(HorizontalAlign align) { change(_titleAlign, align); }
    void setTitleGap(qreal gap) { change(_titleGap, gap); }
    void setGap(qreal gap) { change(_gap, gap); }

    /// The room to leave above the header where the system draws its status bar over the window.
    qreal statusBarHeight() const;
    void setUseExtraPaddingForStatusBar(bool use) { change(_belowStatusBar, use); }

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    qreal roomFor(LayoutGroup* side) const;
    void shrinkTitleBeyond(qreal room);

    std::shared_ptr<HorizontalLayout> _row = std::make_shared<HorizontalLayout>();
    LayoutGroup* _left;
    display::TextField* _title;
    LayoutGroup* _right;
    Styled<HorizontalAlign> _titleAlign{HorizontalAlign::Center};
    Styled<qreal> _titleGap;
    Styled<qreal> _gap;
    std::optional<int> _longTitleSize;
    Styled<bool> _belowStatusBar;
};

} // namespace ui
