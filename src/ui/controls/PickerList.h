#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/ListOf.h"

namespace ui {

/// A button that shows the chosen one of some items, and opens a list of them all to choose from.
///
/// The picker keeps only the items' texts. The records stay with its screen, which gets the chosen one by
/// `selectedIndex` or `selectedItem`.
class PickerList : public Control {
    Q_OBJECT
public:
    enum class Placement { DropDown, Centered };

    struct Choice {
        QString name; ///< In the list.
        QString label; ///< On the button.
    };

    PickerList();

    /// The list shows each record's `name`, and the button its `labelField`. Nothing is selected afterwards.
    template <typename Records, typename Record = std::ranges::range_value_t<Records>,
              typename Field = decltype(&Record::name)>
    void setItems(const Records& records, Field labelField = &Record::name)
    {
        QList<Choice> choices;
        for (const Record& record : records)
            choices.append({textOf(record.name), textOf(std::invoke(labelField, record))});
        setChoices(std::move(choices));
    }

    const QList<Choice>& choices() const { return _choices; }
    void setChoices(QList<Choice> choices);

    /// NO_ITEM for none, which is also what an index out of range sets.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    /// The chosen one of the records that `setItems` was given, or null.
    template <typename Records>
    const std::ranges::range_value_t<Records>* selectedItem(const Records& records) const
    {
        const bool chosen = _selectedIndex != NO_ITEM && _selectedIndex < std::ssize(records);
        return chosen ? &records[_selectedIndex] : nullptr;
    }

    /// Shown while nothing is chosen.
    void setPrompt(const QString& prompt) { change(_prompt, prompt); }

    /// The text by which the list's rows are sized, in place of the longest name.
    void setTypicalItem(const QString& name) { _typicalItem = name; }

    Button& button() const { return *_button; }

    /// Runs on the list, which is made anew for each opening: for its size, padding and scroll bar.
    void setListSetUp(std::function<void(List&)> setUp) { _listSetUp = std::move(setUp); }
    void setPlacement(Placement placement) { _placement.set(placement); }

    /// What a centred list leaves free on each side of the stage.
    void setPopUpMargin(qreal margin) { _popUpMargin.set(margin); }

    void openList();
    void closeList();

signals:
    void changed();

    /// The list has closed, with or without a choice; the choice has been taken.
    void closed();

protected:
    using RowFactory = std::function<std::unique_ptr<ItemRenderer>()>;

    PickerList(std::unique_ptr<Button> button, RowFactory rowFactory);

    /// What is shown as the pop-up: the list, or something that holds it.
    virtual std::unique_ptr<DisplayObject> createPopUp(std::unique_ptr<ListOf<Choice>> list);

    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    static QString textOf(QAnyStringView text) { return text.toString(); }

    std::unique_ptr<ListOf<Choice>> createList();
    QString typicalName() const;
    QRectF popUpBounds(DisplayObject& popUp, QSizeF stage) const;

    Button* _button;
    RowFactory _rowFactory;
    QList<Choice> _choices;
    int _selectedIndex = NO_ITEM;
    QString _prompt;
    QString _typicalItem;
    std::function<void(List&)> _listSetUp;
    Styled<Placement> _placement{Placement::DropDown};
    Styled<qreal> _popUpMargin;
    QPointer<DisplayObject> _popUp;
};

} // namespace ui
