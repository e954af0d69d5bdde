#pragma once

#include "display/LayoutData.h"
#include "display/Styled.h"
#include "display/Touch.h"

#include <QPointer>
#include <QQuickItem>

#include <limits>
#include <memory>

namespace display {

constexpr qreal UNBOUNDED = std::numeric_limits<qreal>::infinity();

/// Anything on the stage. It says how large it would like to be, is placed by its parent, and takes touches.
///
/// A change only marks the object. Once per frame it is then brought up to date in three steps: `commit`
/// hands its properties to its parts, `measure` answers its parent, and `layout` places its parts.
class DisplayObject : public QQuickItem {
    Q_OBJECT
public:
    DisplayObject();

    /// Takes the child in as a part, which this object's own `layout` places.
    template <typename T>
    T* attach(std::unique_ptr<T> child)
    {
        adopt(child.get());
        return child.release();
    }

    /// Leaves the stage at once and is deleted later, so it may be called from the object's own events.
    void dispose();

    // The size that the object asks for. Without an explicit size its content decides, within the limits.
    Length explicitWidth() const { return *_explicitWidth; }
    Length explicitHeight() const { return *_explicitHeight; }
    void setExplicitWidth(Length width);
    void setExplicitHeight(Length height);
    void setExplicitSize(qreal width, qreal height);
    qreal minWidth() const { return *_minWidth; }
    qreal minHeight() const { return *_minHeight; }
    qreal maxWidth() const { return *_maxWidth; }
    qreal maxHeight() const { return *_maxHeight; }
    void setMinWidth(qreal width);
    void setMinHeight(qreal height);
    void setMaxWidth(qreal width);
    void setMaxHeight(qreal height);

    const LayoutData& layoutData() const { return _layoutData; }
    void setLayoutData(const LayoutData& data);

    /// An invisible object keeps its room in a layout unless it is also taken out here.
    bool includeInLayout() const { return _includeInLayout; }
    void setIncludeInLayout(bool include);

    /// The size that the object asks for; with `width`, the size that it asks for when made that wide.
    QSizeF preferredSize(Length width = {});

    /// Gives the object its place and actual size. For parents, from their `layout`.
    void place(const QRectF& bounds);

    /// Brings the object and what is marked below it up to date now, without waiting for the frame.
    void validate();

    /// Scale and rotation turn about the centre, which these read and move.
    QPointF center() const;
    void setCenter(QPointF center);

    /// Only a touchable object takes touches; the others let them through to what lies beneath.
    bool isTouchable() const { return acceptedMouseButtons() != Qt::NoButton; }
    void setTouchable(bool touchable);
    void setMinTouchSize(QSizeF size);
    bool contains(const QPointF& point) const override;

signals:
    /// Comes after the object's own handling of the touch.
    void touched(const display::Touch& touch);

protected:
    virtual void commit() { }

    /// The size of the content, laid out in `width` when that is given. By default, that of the largest part.
    virtual QSizeF measure(Length width);

    /// A part that is never placed stays where it is and takes its preferred size.
    virtual void layout() { }

    /// False for a mere holder, whose parts are placed by the object that it belongs to.
    virtual bool placesItsParts() const { return true; }

    virtual void onTouch(const Touch&) { }

    /// Runs before anything is read of the object.
    virtual void prepare();

    /// Asks for all three steps, and tells the parent that the preferred size may have changed.
    void invalidate();
    void invalidateLayout();

    /// The usual body of a setter.
    template <typename T>
    void change(Styled<T>& property, std::type_identity_t<T> value)
    {
        if (property.set(std::move(value)))
            invalidate();
    }

    template <typename T>
    void change(T& property, std::type_identity_t<T> value)
    {
        if (property == value)
            return;
        property = std::move(value);
        invalidate();
    }

    /// Puts a new part (or none) in the place of the old one. False when the theme is refused.
    bool replacePart(Styled<DisplayObject*>& slot, std::unique_ptr<DisplayObject> part);

    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

private:
    // The actual size is the parent's to give. Ask for one with setExplicitSize.
    using QQuickItem::setHeight;
    using QQuickItem::setSize;
    using QQuickItem::setWidth;

    struct Measurement {
        Length width;
        QSizeF size;
    };

    void adopt(DisplayObject* child);
    DisplayObject* container() const;
    QSizeF measured(Length width);
    static void validateBelow(QQuickItem* item);
    void sizeRequestChanged();
    void childChanged();
    void forgetMeasurements();
    void deliver(Touch::Phase phase, QPointF stagePosition);

    Styled<Length> _explicitWidth;
    Styled<Length> _explicitHeight;
    Styled<qreal> _minWidth;
    Styled<qreal> _minHeight;
    Styled<qreal> _maxWidth{UNBOUNDED};
    Styled<qreal> _maxHeight{UNBOUNDED};
    Styled<QSizeF> _minTouchSize{{0, 0}};
    LayoutData _layoutData;
    std::optional<Measurement> _natural;
    std::optional<Measurement> _constrained;
    std::optional<QPointF> _finger;
    bool _includeInLayout = true;
    bool _needsCommit = true;
    bool _needsLayout = true;
    bool _inLayout = false;
    bool _placed = false;
};

} // namespace display
