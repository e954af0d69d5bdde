#pragma once

#include "screens/offers/ExploreBaseScreen.h"

namespace tavolin {

struct Category;

/// The way into the offers: a banner for each category. It invites a user without cards to add some.
class ExploreScreen : public ExploreBaseScreen {
    Q_OBJECT
public:
    static constexpr QLatin1StringView SHOW_EXPLORE_CATEGORY{"showExploreCategory"};
    static constexpr QLatin1StringView SHOW_EXPLORE_MY_CARDS{"showExploreMyCards"};

protected:
    void initialize() override;

private:
    std::unique_ptr<ui::Button> getButton(const Category& category);
    void button_triggeredHandler(const QString& label);
};

} // namespace tavolin
