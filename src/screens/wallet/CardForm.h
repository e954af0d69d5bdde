#pragma once

#include "controls/TvlPickerList.h"
#include "data/MyCardListItem.h"
#include "screens/ChildBaseScreen.h"
#include "screens/wallet/CardLook.h"
#include "screens/wallet/CardRequests.h"
#include "screens/wallet/InfoCallout.h"
#include "screens/wallet/PickerItems.h"

namespace tavolin {

class ColorBlock;

/// What the four card forms share: the wait for the catalogues, the colour or card art, saving and deleting.
/// A subclass adds the rows above the colour and says what they hold.
class CardForm : public ChildBaseScreen {
    Q_OBJECT
protected:
    /// Less than a button has, so that the longest country that is served fits its picker.
    static constexpr qreal FIELD_PADDING = 10;

    struct Purpose {
        QString title;
        QString savingMessage;
        /// The card that an edit form changes or deletes.
        std::optional<MyCardListItem> edited;
        /// What the info button of an add form shows.
        QList<InfoRow> info;
    };

    CardForm(Catalogues catalogues, Purpose purpose);

    /// Runs once the catalogues are loaded.
    virtual void addFields() = 0;

    /// The request's body but for the colour; nothing while the form is incomplete.
    virtual std::optional<QJsonObject> cardBody() const = 0;

    const std::optional<MyCardListItem>& edited() const { return _purpose.edited; }
    TvlPickerList* addPicker(const QString& name,
                             std::unique_ptr<TvlPickerList> picker = std::make_unique<TvlPickerList>());
    static void fill(TvlPickerList& picker, const PickerItems& items);
    void showLook(const CardLook& look);

    void initialize() override;
    std::unique_ptr<ui::Header> customHeaderFactory() override;

private:
    void load();
    void addForm();
    void saveMyCardDetailsHandler();
    void deleteMyCardDetailsHandler();

    Catalogues _catalogues;
    Purpose _purpose;
    ColorBlock* _colorBlock = nullptr;
    ui::ImageLoader* _artHolder = nullptr;
};

} // namespace tavolin
