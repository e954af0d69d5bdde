#pragma once

#include "screens/IconButtons.h"
#include "screens/ScreenEvents.h"
#include "screens/ThemedScreen.h"

namespace tavolin {

/// The base of pushed screens, whose header holds a back chevron.
class ChildBaseScreen : public ThemedScreen<ChildBaseScreen> {
    Q_OBJECT
protected:
    void initialize() override;
    virtual std::unique_ptr<ui::Header> customHeaderFactory();

    /// For the back key and the chevron alike.
    virtual void onBackButton();

    /// The chevron, for a subclass that builds its own header.
    IconAction backButton();

    /// For a title that comes from outside and must be read whole, however long.
    void setWholeTitle(const QString& title);
};

} // namespace tavolin
