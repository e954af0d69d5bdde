/*
 * Marks the selected tab of a bar with a border. Once add() has attached a SelectionBorder, the
 * border follows two signals of the bar: tabsPlaced puts it on the selected tab at once, and
 * changed slides it there. While a slide runs, tabsPlaced leaves the border alone, because the
 * slide reads the new places itself. The texture is read on construction, so it must be set before
 * a bar is added.
 */
#include "theme/feedback/TabBarSelectionAnimationManager.h"

#include "display/Image.h"
#include "display/TweenEngine.h"
#include "theme/ThemeStyleNames.h"

namespace tavolin {

namespace {

constexpr QLatin1StringView BORDER_NAME{"selectionBorder"};
constexpr qreal BORDER_HEIGHT = 3;
constexpr display::Seconds SLIDE_DURATION{0.25};

class SelectionBorder : public display::Image {
public:
    explicit SelectionBorder(ui::TabBar& bar)
        : Image(TabBarSelectionAnimationManager::mTabBorderTexture,
                TabBarSelectionAnimationManager::mBorderScale9Grid)
        , _bar(bar)
    {
        setObjectName(BORDER_NAME);
        setIncludeInLayout(false);
        setZ(1);
        place({});
        connect(&bar, &ui::TabBar::changed, this, &SelectionBorder::slide);
        connect(&bar, &ui::TabBar::tabsPlaced, this, [this] {
            if (!_slide.isActive())
                place(target());
        });
    }

private:
    QRectF target() const
    {
        const bool atBottom =
            _bar.styleNames().contains(ThemeStyleNames::THEME_STYLE_NAME_TAB_BAR_SHADOW_BOTTOM);
        const qreal y = atBottom ? _bar.height() - BORDER_HEIGHT : 0;
        const ui::ToggleButton* tab = _bar.selectedTab();
        return tab ? QRectF(tab->x(), y, tab->width(), BORDER_HEIGHT) : QRectF();
    }

    // The target is read at every step, so that a bar resized in mid-slide ends right.
    void slide()
    {
        // A border without width has no place to slide from, as before the first tabsPlaced.
        if (width() == 0)
            return;
        // Starts from where the border is now, so a change in mid-slide goes on without a jump.
        // From 0 to a tab at 80, progress 0.5 gives 40.
        const auto step = [this, left = x(), length = width()](qreal progress) {
            const QRectF to = target();
            place({std::lerp(left, to.x(), progress), to.y(), std::lerp(length, to.width(), progress),
                   to.height()});
        };
        _slide.cancel();
        _slide = display::animate(this,
                                  {.duration = SLIDE_DURATION, .ease = display::Ease::Out, .onUpdate = step});
    }

    ui::TabBar& _bar;
    display::TweenHandle _slide;
};

} // namespace

void TabBarSelectionAnimationManager::add(ui::TabBar& tabBar)
{
    if (!tabBar.findChild<display::Image*>(BORDER_NAME, Qt::FindDirectChildrenOnly))
        tabBar.attach(std::make_unique<SelectionBorder>(tabBar));
}

} // namespace tavolin
