#pragma once

#include "display/TweenEngine.h"
#include "ui/controls/SimpleScrollBar.h"

namespace ui {

/// Auto scrolls when the content does not fit; On takes drags even when it does.
enum class ScrollPolicy { Auto, On, Off };

/// Floating bars show while the content moves; fixed ones whenever there is something to scroll to.
enum class ScrollBarMode { Float, Fixed, None };

/// The base of controls whose content is dragged and flicked inside a viewport. A subclass attaches its
/// content to `canvas()`, and in `layoutViewport` places it and says how large it is.
class Scroller : public Control {
    Q_OBJECT
public:
    using ScrollBarFactory = std::function<std::unique_ptr<SimpleScrollBar>(Direction)>;

    Scroller();

    void setVerticalScrollPolicy(ScrollPolicy policy) { change(_verticalPolicy, policy); }
    void setHorizontalScrollPolicy(ScrollPolicy policy) { change(_horizontalPolicy, policy); }
    void setElasticEdges(bool elastic) { change(_elasticEdges, elastic); }
    void setClipContent(bool clip) { change(_clipContent, clip); }
    void setScrollBarMode(ScrollBarMode mode) { change(_scrollBarMode, mode); }
    void setScrollBarFactory(ScrollBarFactory factory) { change(_scrollBarFactory, std::move(factory)); }

    /// Outside its range while an elastic edge is pulled.
    QPointF scrollPosition() const;
    QPointF maxScrollPosition() const;

    /// May be set before the content is there; the next layout brings it into range.
    void setScrollPosition(QPointF position);
    void scrollTo(QPointF position, display::Seconds duration);

    /// Scrolls no further than it takes to bring the item, which lies on the canvas, into view.
    void reveal(const QQuickItem& item);
    void revealScrollBars();

    QSizeF viewportSize() const { return _flickable->size(); }
    bool isScrolling() const;
    bool isDragging() const;

signals:
    void scrolled();

    /// The finger has let go; the content may still be moving.
    void dragEnded();

    /// A movement has come to rest.
    void scrollComplete();

protected:
    DisplayObject* canvas() const { return _canvas; }

    /// Places the content for a viewport of this size and returns the content's size.
    virtual QSizeF layoutViewport(QSizeF viewport) = 0;

    /// Makes the content's size known outside a layout, as a list must that learns it while scrolling.
    void setContentSize(QSizeF size);

    /// Qt's Flickable, for the physics that only one subclass needs.
    QQuickItem* flickable() const { return _flickable; }

    bool scrollsHorizontally() const { return *_horizontalPolicy != ScrollPolicy::Off; }
    bool scrollsVertically() const { return *_verticalPolicy != ScrollPolicy::Off; }

    void layoutContent(const QRectF& area) override;

private slots:
    void onMoved();
    void onMovementStarted();
    void onMovementEnded();

private:
    void moveTo(QPointF position);
    void applyPolicies();
    void updateScrollBars();
    void updateScrollBar(SimpleScrollBar*& bar, Direction direction);
    void hideScrollBars(display::Seconds delay);

    QQuickItem* _flickable;
    DisplayObject* _canvas;
    Styled<ScrollPolicy> _verticalPolicy{ScrollPolicy::Auto};
    Styled<ScrollPolicy> _horizontalPolicy{ScrollPolicy::Off};
    Styled<bool> _elasticEdges{true};
    Styled<bool> _clipContent{true};
    Styled<ScrollBarMode> _scrollBarMode{ScrollBarMode::Float};
    Styled<ScrollBarFactory> _scrollBarFactory;
    SimpleScrollBar* _verticalBar = nullptr;
    SimpleScrollBar* _horizontalBar = nullptr;
    qreal _barAlpha = 0;
    std::optional<QPointF> _requestedPosition;
    display::TweenHandle _scrollTween;
    display::TweenHandle _barFade;
};

} // namespace ui
