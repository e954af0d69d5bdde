#pragma once

#include <QList>
#include <QVariant>

#include <optional>

namespace tavolin {

/// One item of a card form's picker.
struct PickerItem {
    QString name;
    /// What the form sends or compares: a catalogue id or a code.
    QVariant value;
    /// The address of the product's card art, if it shows any.
    QString imageFile;
};

/// What a picker offers, and which of it is chosen.
struct PickerItems {
    static constexpr int NONE = -1;

    QList<PickerItem> items;
    int selectedIndex = NONE;

    /// Null for none.
    const PickerItem* selected() const;

    /// The chosen item's value, or an invalid one.
    QVariant value() const;

    /// Chooses the item with this code, or none.
    void preselect(const QString& code);

    /// Names can repeat, so the name counts only when no item has the id.
    void preselect(std::optional<int> id, const QString& name);
};

} // namespace tavolin
