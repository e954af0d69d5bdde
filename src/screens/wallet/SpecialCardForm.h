#pragma once

#include "screens/wallet/CardForm.h"

namespace tavolin {

/// The form of a card without a payment network, which has one picker.
class SpecialCardForm : public CardForm {
    Q_OBJECT
protected:
    explicit SpecialCardForm(Purpose purpose);

    void addFields() override;
    std::optional<QJsonObject> cardBody() const override;

private:
    void cardListChangeHandler(int index);

    PickerItems _cards;
};

} // namespace tavolin
