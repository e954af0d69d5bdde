#pragma once

#include "ui/controls/ToggleButton.h"
#include "ui/layouts/HorizontalLayout.h"
#include "ui/style/Variants.h"

namespace ui {

/// A row of tabs, of which exactly one is selected unless there are none.
class TabBar : public Control {
    Q_OBJECT
public:
    using TabFactory = std::function<std::unique_ptr<ToggleButton>()>;

    void addTab(const QString& label, const Texture& icon = {});

    /// -1 while there are no tabs. An index out of range is clamped.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    /// Null until the bar has made its tabs, which it does when it is measured.
    ToggleButton* selectedTab() const { return _tabs.value(_selectedIndex); }

    void setGap(qreal gap) { change(_gap, gap); }
    void setDistributeTabSizes(bool distribute) { change(_distributeTabSizes, distribute); }
    void setTabFactory(TabFactory factory) { _tabFactory.set(std::move(factory)); }
    const QString& customTabStyleName() const { return *_tabStyleName; }
    void setCustomTabStyleName(const QString& name) { _tabStyleName.set(name); }

signals:
    void changed();
    void tabsPlaced();

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    struct Item {
        QString label;
        Texture icon;
    };

    void makeTab(int index);
    std::vector<DisplayObject*> tabs() const { return {_tabs.begin(), _tabs.end()}; }

    QList<Item> _items;
    QList<ToggleButton*> _tabs;
    int _selectedIndex = -1;
    HorizontalLayout _row;
    Styled<qreal> _gap;
    Styled<bool> _distributeTabSizes;
    Styled<TabFactory> _tabFactory{[] { return std::make_unique<ToggleButton>(); }};
    Styled<QString> _tabStyleName{TAB_BAR_TAB_VARIANT};
};

} // namespace ui
