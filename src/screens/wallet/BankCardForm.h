/*
 * Declares a card form whose pickers mirror a separate choices object, so selection rules stay out
 * of the widget code.
 */
#pragma once

#include "screens/wallet/BankCardChoices.h"
#include "screens/wallet/CardExpiry.h"
#include "screens/wallet/CardForm.h"
#include "ui/controls/ToggleSwitch.h"

namespace tavolin {

/// The form of a bank card: five pickers, which follow `BankCardChoices`, and an optional expiry.
class BankCardForm : public CardForm {
    Q_OBJECT
protected:
    explicit BankCardForm(Purpose purpose);

    void addFields() override;
    std::optional<QJsonObject> cardBody() const override;

private:
    // The add methods create the widgets that showChoices and setExpiry dereference, so they run
    // first.
    void addPickers();
    void addExpiryButton();
    void addNotifyToggle();
    void onClosed(TvlPickerList* picker, const std::function<void(int index)>& choose);
    void countryListChangeHandler(int index);
    void showChoices();
    void expiryButtonHandler();
    void setExpiry(const CardExpiry& expiry);

    // Null until addFields runs. It holds the selections, and the pickers are refilled from it.
    std::unique_ptr<BankCardChoices> _choices;
    CardExpiry _expiry;
    // Not owned: these point into rows that have been added to the form.
    TvlPickerList* _countryList = nullptr;
    TvlPickerList* _bankList = nullptr;
    TvlPickerList* _cardList = nullptr;
    TvlPickerList* _categoryList = nullptr;
    TvlPickerList* _cardTypeList = nullptr;
    ui::Button* _expiryButton = nullptr;
    ui::ToggleSwitch* _notifyToggle = nullptr;
};

} // namespace tavolin
