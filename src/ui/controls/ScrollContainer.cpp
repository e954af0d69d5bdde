#include "ui/controls/ScrollContainer.h"

namespace ui {

namespace {

/// An item that stretches to the viewport, a list for one, scrolls by itself and must not lengthen the body.
class Body : public LayoutGroup {
protected:
    QSizeF measureContent(Length width) override
    {
        return currentLayout() ? currentLayout()->measureLeast(items(), width)
                               : LayoutGroup::measureContent(width);
    }
};

} // namespace

ScrollContainer::ScrollContainer()
    : _body(canvas()->attach(std::make_unique<Body>()))
{
}

QSizeF ScrollContainer::measureContent(Length width)
{
    return _body->preferredSize(scrollsHorizontally() ? Length() : width);
}

QSizeF ScrollContainer::layoutViewport(QSizeF viewport)
{
    QSizeF size = viewport;
    if (scrollsHorizontally())
        size.setWidth(std::max(size.width(), _body->preferredSize().width()));
    if (scrollsVertically())
        size.setHeight(std::max(size.height(), _body->preferredSize(size.width()).height()));
    _body->place({{}, size});
    return size;
}

} // namespace ui
