/*
 * Lets a single horizontal layout both measure and place the buttons, in the order in which they
 * were added. The setters store values, which commit hands on.
 */
#pragma once

#include "ui/controls/Button.h"
#include "ui/layouts/HorizontalLayout.h"
#include "ui/style/Variants.h"

namespace ui {

/// A row of buttons that take one style name. By default they share the row's width equally.
class ButtonGroup : public Control {
    Q_OBJECT
public:
    // The connection has the group as its context, so the callback is dropped with the group. The
    // group owns the returned button.
    Button* addButton(const QString& label, const Texture& icon, std::function<void()> onTriggered);

    void setGap(qreal gap) { change(_gap, gap); }
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }
    void setDistributeButtonSizes(bool distribute) { change(_distributeButtonSizes, distribute); }
    // Reaches only buttons that have not been initialised by the next commit; the others keep the
    // name they have.
    void setCustomButtonStyleName(const QString& name) { change(_buttonStyleName, name); }

protected:
    void commit() override;
    QSizeF measureContent(Length width) override { return _row.measure(_buttons, width); }
    void layoutContent(const QRectF& area) override { _row.arrange(_buttons, area); }

private:
    // The same buttons as the direct children, typed as the layout takes them.
    std::vector<DisplayObject*> _buttons;
    HorizontalLayout _row;
    Styled<qreal> _gap;
    Styled<HorizontalAlign> _horizontalAlign{HorizontalAlign::Left};
    Styled<VerticalAlign> _verticalAlign{VerticalAlign::Justify};
    Styled<bool> _distributeButtonSizes{true};
    Styled<QString> _buttonStyleName{BUTTON_GROUP_BUTTON_VARIANT};
};

} // namespace ui
