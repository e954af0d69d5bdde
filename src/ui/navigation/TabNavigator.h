#pragma once

#include "ui/controls/TabBar.h"

namespace ui {

/// A tab bar along the bottom, and above it the screen of the selected tab. A screen is made when its tab is
/// selected, and disposed of when another is.
class TabNavigator : public Control {
    Q_OBJECT
public:
    using ScreenFactory = std::function<std::unique_ptr<DisplayObject>()>;

    TabNavigator();

    void addScreen(const QString& label, const Texture& icon, ScreenFactory factory);

    const QString& customTabBarStyleName() const { return *_tabBarStyleName; }
    void setCustomTabBarStyleName(const QString& name) { _tabBarStyleName.set(name); }

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    void showSelectedScreen();

    TabBar* _tabBar;
    QList<ScreenFactory> _factories;
    Styled<DisplayObject*> _screen;
    Styled<QString> _tabBarStyleName;
};

} // namespace ui
