#pragma once

#include "ui/controls/Scroller.h"

namespace ui {

/// Keeps a scroller on whole pages, which lie side by side. However hard, a swipe turns one page.
class PageSnap : public QObject {
public:
    explicit PageSnap(Scroller* scroller);

    /// The page in view or, while it turns, the one that it turns to.
    int page() const { return _page; }
    void turnTo(int page, display::Seconds duration);

private:
    qreal pageWidth() const;
    void follow();
    void finishSwipe();

    Scroller* _scroller;
    int _page = 0;
    qreal _position = 0;
    qreal _lastStep = 0;
};

constexpr display::Seconds PAGE_THROW_DURATION{0.35};

} // namespace ui
