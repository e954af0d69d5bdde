/*
 * Lets a laid-out group act as a list row: it derives its state from the enabled flag and the
 * selection, and reports a tap when a touch ends inside it.
 */
#include "ui/controls/LayoutGroupItemRenderer.h"

namespace ui {

LayoutGroupItemRenderer::LayoutGroupItemRenderer(std::shared_ptr<Layout> layout)
    : LayoutGroup(std::move(layout))
{
    setTouchable(true);
}

void LayoutGroupItemRenderer::setSelected(bool selected)
{
    _selected = selected;
    refreshState();
}

State LayoutGroupItemRenderer::deriveState() const
{
    if (!isEnabled())
        return _selected ? State::DisabledAndSelected : State::Disabled;
    return _selected ? State::UpAndSelected : State::Up;
}

void LayoutGroupItemRenderer::onTouch(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Ended && contains(touch.position))
        reportTap();
}

} // namespace ui
