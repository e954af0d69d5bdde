#pragma once

#include "screens/ThemedScreen.h"
#include "ui/controls/ListOf.h"

namespace tavolin {

/// The main menu, in the left drawer. Exactly one item is selected, and it names the root screen.
class MainMenuScreen : public ThemedScreen<MainMenuScreen> {
    Q_OBJECT
public:
    /// The items that are chosen or changed from outside, by their place in the menu.
    enum class Item { Home = 0, Notifications = 3, Logout = 6 };

    /// Empty while nothing is selected.
    QString selectedScreenID() const
    {
        const MenuItem* selected = _list->selectedItem();
        return selected ? selected->screen : QString();
    }
    void select(Item item) { _list->setSelectedIndex(static_cast<int>(item)); }

    void setNotificationBadge(int count);

    /// The menu holds at most one.
    void addLogoutItem();
    void removeLogoutItem();

signals:
    /// Another item is selected. A change that leaves none selected is not reported.
    void changed();

protected:
    void initialize() override;

private:
    struct MenuItem {
        QString label;
        QString screen;
        ui::Texture icon;
        int badge = 0;
    };

    static QList<MenuItem> fixedItems();
    static void showItem(ui::ItemRenderer& row, const MenuItem& item);
    void addList();

    ui::ListOf<MenuItem>* _list = nullptr;
};

} // namespace tavolin
