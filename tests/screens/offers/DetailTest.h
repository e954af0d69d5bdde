#pragma once

#include "data/Constants.h"
#include "support/AppTest.h"
#include "ui/navigation/ScreenStack.h"

#include <QJsonDocument>

namespace test {

/// A signed-in user who is taken straight from the home screen to the screen under test.
class DetailTest : public AppTest {
protected:
    void SetUp() override { app.signIn(standin::userWithFullWallet); }

    App& push(const Text& screenID)
    {
        ui::PanelScreen* screen = app.activeScreen();
        screen->owner()->getScreen(app.screen())->pushEvents[screenID] = screenID;
        screen->dispatchEvent(screenID);
        app.settle();
        return app;
    }

    App& openOffer(int id = standin::sample::completeOffer, const Text& title = "Saffron Terrace",
                   const Text& screenID = "offer")
    {
        tavolin::Constants::offerId = id;
        tavolin::Constants::screenTitle = title;
        return push(screenID);
    }

    App& openLounge(int id = standin::sample::completeLounge, const Text& title = "Horizon Lounge")
    {
        tavolin::Constants::loungeId = id;
        tavolin::Constants::screenTitle = title;
        return push("lounge");
    }

    /// From now on the route's record has these fields, written as a JSON object, in place of its own.
    void alter(const Text& route, const QByteArray& fields)
    {
        const QVariantMap changes = QJsonDocument::fromJson(fields).object().toVariantMap();
        ASSERT_FALSE(changes.isEmpty());
        server.faults().rewrite(QString(route), [changes](const QJsonValue& record) {
            QVariantMap altered = record.toObject().toVariantMap();
            altered.insert(changes);
            return QJsonObject::fromVariantMap(altered);
        });
    }
};

} // namespace test
