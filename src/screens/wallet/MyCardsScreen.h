#pragma once

#include "data/MyCardListItem.h"
#include "screens/IconButtons.h"
#include "screens/ThemedScreen.h"

namespace tavolin {

/// The user's saved cards, as the main menu shows them. It leads to the card forms and to exploring.
class MyCardsScreen : public ThemedScreen<MyCardsScreen> {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_ADD_NEW_CARD{"showAddNewCard"};
    /// Registered, but no control dispatches it.
    static constexpr QLatin1StringView SHOW_ADD_NEW_SPECIAL_CARD{"showAddNewSpecialCard"};
    static constexpr QLatin1StringView SHOW_EDIT_MY_CARD{"showEditMyCard"};
    static constexpr QLatin1StringView SHOW_EDIT_MY_SPECIAL_CARD{"showEditMySpecialCard"};
    static constexpr QLatin1StringView SHOW_EXPLORE_SCREEN{"showExploreScreen"};

protected:
    void initialize() override;

    /// The header's left button.
    virtual IconAction menuButton();

private:
    std::unique_ptr<ui::Header> customHeaderFactory();
    void loadCards();
    void addEmptyState();
    void addMyCards(const QList<MyCardRecord>& cards);
    void addMyCardsList(const QList<MyCardRecord>& cards);
    void list_changeHandler(const MyCardListItem& item);
};

} // namespace tavolin
