/*
 * Stacks the header, the scrolling body and the footer, and leaves the body itself to
 * ScrollContainer. commit creates the header, so it must run before measuring or layout, which
 * both use the header unchecked. The header and footer span the full width, while the body keeps
 * within the padding.
 */
#include "ui/controls/Panel.h"

#include <algorithm>

namespace ui {

void Panel::commit()
{
    ScrollContainer::commit();
    // Made only once: a factory or style name set later does not alter an existing header.
    if (!_header) {
        auto header = _headerFactory ? _headerFactory() : std::make_unique<Header>();
        header->addStyleName(_headerStyleName->value_or(defaultHeaderStyleName()));
        _header = attach(std::move(header));
    }
    _header->setTitle(_title);
}

QSizeF Panel::measureContent(Length width)
{
    const qreal sides = padding().left() + padding().right();
    const Length outerWidth = width ? Length(*width + sides) : Length();
    const QSizeF header = _header->preferredSize(outerWidth);
    const QSizeF footer = *_footer ? (*_footer)->preferredSize(outerWidth) : QSizeF(0, 0);
    const QSizeF body = ScrollContainer::measureContent(width);
    // The result is a content width, so the padding comes off: with 20 of padding in all, a header
    // 300 wide counts as 280.
    return {std::max({body.width(), header.width() - sides, footer.width() - sides}),
            _header->statusBarHeight() + header.height() + body.height() + footer.height()};
}

void Panel::layoutContent(const QRectF& area)
{
    const qreal headerHeight = _header->preferredSize(width()).height();
    const qreal footerHeight = *_footer ? (*_footer)->preferredSize(width()).height() : 0;
    _header->place({0, _header->statusBarHeight(), width(), headerHeight});
    if (*_footer)
        (*_footer)->place({0, height() - footerHeight, width(), footerHeight});

    // The top padding is kept below the header: with area.top() at 10 and the header ending at 60,
    // the body starts at 70.
    const qreal above = _header->y() + headerHeight;
    ScrollContainer::layoutContent(
        {area.left(), area.top() + above, area.width(), std::max(0.0, area.height() - above - footerHeight)});
}

} // namespace ui
