/*
 * Keeps a list of factories in step with the tabs of the bar, so that the selected index finds the
 * factory to run whenever the bar reports a change.
 */
#include "ui/navigation/TabNavigator.h"

namespace ui {

TabNavigator::TabNavigator()
    : _tabBar(attach(std::make_unique<TabBar>()))
{
    _tabBar->setZ(1);
    connect(_tabBar, &TabBar::changed, this, &TabNavigator::showSelectedScreen);
}

void TabNavigator::addScreen(const QString& label, const Texture& icon, ScreenFactory factory)
{
    // The factory goes in before its tab: should adding the tab change the selection,
    // `showSelectedScreen` finds the factory already there.
    _factories << std::move(factory);
    _tabBar->addTab(label, icon);
}

void TabNavigator::showSelectedScreen()
{
    replacePart(_screen, _factories[_tabBar->selectedIndex()]());
}

void TabNavigator::commit()
{
    _tabBar->addStyleName(*_tabBarStyleName);
}

QSizeF TabNavigator::measureContent(Length width)
{
    const QSizeF bar = _tabBar->preferredSize(width);
    const QSizeF screen = *_screen ? (*_screen)->preferredSize(width) : QSizeF(0, 0);
    return {std::max(bar.width(), screen.width()), bar.height() + screen.height()};
}

void TabNavigator::layoutContent(const QRectF& area)
{
    const qreal barHeight = _tabBar->preferredSize(area.width()).height();
    _tabBar->place({area.left(), area.bottom() - barHeight, area.width(), barHeight});
    if (*_screen)
        (*_screen)->place(area.adjusted(0, 0, 0, -barHeight));
}

} // namespace ui
