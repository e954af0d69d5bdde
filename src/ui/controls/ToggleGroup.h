#pragma once

#include "ui/controls/ToggleButton.h"

namespace ui {

/// Toggles of which exactly one is selected: the first to join, until another is. It does not own them.
class ToggleGroup : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    void addItem(ToggleButton* item);

    /// Null and -1 while the group is empty.
    ToggleButton* selectedItem() const { return _selected; }
    int selectedIndex() const;

    /// An index that names no item is ignored.
    void setSelectedIndex(int index);

signals:
    void changed();

private:
    void select(ToggleButton* item);
    void onItemChanged(ToggleButton* item);
    void forget(ToggleButton* item);

    QList<ToggleButton*> _items;
    ToggleButton* _selected = nullptr;
};

} // namespace ui
