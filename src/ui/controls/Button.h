#pragma once

#include "display/TextField.h"
#include "ui/controls/TextControl.h"

namespace ui {

/// A label and an icon on a skin, which a tap triggers.
class Button : public TextControl {
    Q_OBJECT
public:
    explicit Button(const QString& label = {}, const Texture& icon = {});

    const QString& label() const { return _label; }
    void setLabel(const QString& label) { change(_label, label); }

    /// Without it the label still names the button but is not drawn.
    void setHasLabel(bool hasLabel) { change(_hasLabel, hasLabel); }
    void setWordWrap(bool wordWrap) { _field->setWordWrap(wordWrap); }
    void setLabelOffset(QPointF offset) { change(_labelOffset, offset); }

    /// The icon takes the room of its preferred size times its scale.
    DisplayObject* icon() const { return *_icon; }
    void setIcon(std::unique_ptr<DisplayObject> icon);

    /// Shows the texture in the present icon if that is an image, which keeps its scale and tint.
    void setIcon(const Texture& texture);
    Side iconPosition() const { return *_iconPosition; }
    void setIconPosition(Side side) { change(_iconPosition, side); }
    void setIconOffset(QPointF offset) { change(_iconOffset, offset); }

    /// An UNBOUNDED gap pushes icon and label to opposite sides, at least the minimum gap apart.
    void setGap(qreal gap) { change(_gap, gap); }
    void setMinGap(qreal gap) { change(_minGap, gap); }
    HorizontalAlign horizontalAlign() const { return *_horizontalAlign; }
    void setHorizontalAlign(HorizontalAlign align) { change(_horizontalAlign, align); }
    void setVerticalAlign(VerticalAlign align) { change(_verticalAlign, align); }

    /// Whether the button stays down while the finger is off it.
    void setKeepDownOutside(bool keep) { _keepDownOutside.set(keep); }

signals:
    void triggered();

protected:
    /// A tap has ended on the button.
    virtual void trigger();

    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;
    State deriveState() const override;
    void onTouch(const Touch& touch) override;

private:
    bool isStacked() const;
    QSizeF iconSize() const;
    QSizeF labelSize(Length contentWidth) const;
    qreal leastGap() const;
    void setPressed(bool pressed);

    QString _label;
    display::TextField* _field;
    Styled<bool> _hasLabel{true};
    Styled<QPointF> _labelOffset;
    Styled<DisplayObject*> _icon;
    Styled<Side> _iconPosition{Side::Left};
    Styled<QPointF> _iconOffset;
    Styled<qreal> _gap;
    Styled<qreal> _minGap;
    Styled<HorizontalAlign> _horizontalAlign{HorizontalAlign::Center};
    Styled<VerticalAlign> _verticalAlign{VerticalAlign::Middle};
    Styled<bool> _keepDownOutside;
    bool _pressed = false;
};

} // namespace ui
