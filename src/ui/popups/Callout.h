#pragma once

#include "ui/controls/Control.h"

#include <map>

namespace ui {

/// A bubble that points at the object it came from. A tap outside it and the back key close it; so does
/// `dispose`, and the end of that object.
class Callout : public Control {
    Q_OBJECT
public:
    /// Stands below the origin, else above it, else beside it; where it fits nowhere, over it without an
    /// arrow.
    static Callout* show(std::unique_ptr<DisplayObject> content, DisplayObject* origin);

    explicit Callout(std::unique_ptr<DisplayObject> content);

    /// The arrow on one edge of the background. A negative gap makes the two overlap.
    void setArrowSkin(Side edge, std::unique_ptr<DisplayObject> skin, qreal gap);

protected:
    static Callout* popUp(std::unique_ptr<Callout> owned, DisplayObject* origin);
    DisplayObject* content() const { return _content; }

    QSizeF measureContent(Length width) override { return _content->preferredSize(width); }
    void layoutContent(const QRectF& area) override;

private:
    struct Arrow {
        Styled<DisplayObject*> skin;
        qreal gap = 0;

        QSizeF size() const { return *skin ? (*skin)->preferredSize() : QSizeF(0, 0); }
    };

    QRectF pointAt(const QRectF& origin, QSizeF stage);
    QRectF boundsWithArrowOn(Side edge, const QRectF& origin);
    QRectF arrowBounds(Side edge, const Arrow& arrow) const;

    DisplayObject* _content;
    std::map<Side, Arrow> _arrows;
    std::optional<Side> _arrowEdge;
    QPointF _target;
};

} // namespace ui
