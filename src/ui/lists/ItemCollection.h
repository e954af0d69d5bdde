#pragma once

#include <QObject>

#include <optional>
#include <vector>

namespace ui {

/// The index or row of no item.
constexpr int NO_ITEM = -1;

/// What a list knows of its items, whatever their type: how many there are, and which of them pass the
/// filter. An index counts among all items; a row counts among those that pass.
class ItemCollection : public QObject {
    Q_OBJECT
public:
    virtual int size() const = 0;
    bool isEmpty() const { return size() == 0; }
    bool hasIndex(int index) const { return index >= 0 && index < size(); }

    int rowCount() const;
    int indexOfRow(int row) const;
    int rowOfIndex(int index) const;

signals:
    void replaced();
    void filtered();
    void appended();

    /// `row` is where the item stood, or NO_ITEM if it was filtered out.
    void removed(int index, int row);

    /// The item looks different, but stands where it stood.
    void updated(int index);

protected:
    virtual bool hasFilter() const = 0;
    virtual bool passes(int index) const = 0;

    void noteReplaced();
    void noteFilterChanged();
    void noteAppended(int firstIndex);
    void noteRemoved(int index);
    void noteUpdated(int index);

private:
    void filterFrom(int firstIndex);
    void refilter();

    std::optional<std::vector<int>> _passing; ///< Ascending; only while there is a filter.
};

} // namespace ui
