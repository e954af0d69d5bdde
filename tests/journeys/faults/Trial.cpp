/*
 * Brings the application to a standstill after a tap, then checks what it shows. The waits are
 * nested: rest() alternates animations with awaitReplies(), which alternates the network with the
 * database, and both go round until isQuiet() holds. Texts are judged only after such a rest,
 * since a half-loaded screen proves nothing.
 */
#include "journeys/faults/Trial.h"

#include "app/ScreenID.h"
#include "support/Network.h"
#include "ui/controls/ButtonGroup.h"
#include "ui/lists/ListRow.h"
#include "ui/popups/PopUpManager.h"

#include <QRegularExpression>

#include <gmock/gmock.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using namespace tavolin;

namespace test {

namespace {

/// Qt's client opens no more to one host, so further requests wait behind those that are held.
constexpr int CONNECTIONS_PER_HOST = 6;

constexpr int MOST_STEPS_HOME = 100;

} // namespace

// With 2 requests held and 3 under way, one is still moving, so this is false. With 6 held and 9
// under way it is true, as the other 3 cannot start before a held one ends.
bool Trial::isQuiet()
{
    const int held = server.faults().held();
    return requestsUnderWay() <= held || held >= CONNECTIONS_PER_HOST;
}

void Trial::awaitReplies()
{
    do {
        if (!waitUntil([this] { return isQuiet(); }))
            throw std::runtime_error("A request never ends");
        app.sql("SELECT 1"); // Its turn comes after whatever the replies have queued.
        processEvents();
    } while (!isQuiet());
}

void Trial::rest()
{
    do {
        awaitReplies();
        // Animations run to their end may send new requests, hence the loop.
        app.settle();
    } while (!isQuiet());
}

void Trial::releaseReplies()
{
    server.faults().releaseAll();
    // Requests still counted as held would let isQuiet() pass before their replies have come.
    EXPECT_TRUE(waitUntil([this] { return server.faults().held() == 0; }));
    rest();
}

QStringList Trial::storedState()
{
    QStringList state{phone.secrets.entry};
    for (const QString& table : {u"settings"_s, u"user"_s, u"user_cards"_s, u"notifications"_s})
        state << table << app.sql(u"SELECT * FROM "_s + table);
    return state;
}

void Trial::follow(const std::vector<Text>& path)
{
    for (const Text& text : path) {
        if (!app.find(text))
            return;
        app.tap(text);
        rest();
        expectSoundTexts();
    }
}

void Trial::tapFirstRow()
{
    const QList<ui::ListRow*> rows = app.all<ui::ListRow>();
    if (const auto first = std::ranges::find(rows, 0, &ui::ListRow::index); first != rows.end())
        app.tap(static_cast<QQuickItem*>(&(*first)->control()));
    rest();
    expectSoundTexts();
}

void Trial::expectNoProgressAlert()
{
    for (const ui::Alert* alert : app.settle().all<ui::Alert>())
        EXPECT_TRUE(alert->findChild<ui::ButtonGroup*>()) << "Left open: " << alert->message().toStdString();
}

void Trial::expectSoundTexts()
{
    // The lookarounds spare longer words: "info" passes, "5nan" does not. A percent sign before a
    // digit is a placeholder that was never filled in.
    static const QRegularExpression giveaway(uR"((?<![a-z])(null|nan|inf|undefined)(?![a-z])|%\d)"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    EXPECT_THAT(app.texts().filter(giveaway), testing::IsEmpty());
}

/// With its last button, which declines.
bool Trial::answerAlert()
{
    const std::vector<display::DisplayObject*> popUps = ui::PopUpManager::popUps();
    // Without an alert on top, or without buttons on it, the answer is false and expectWayHome()
    // steps back instead.
    const auto* alert = popUps.empty() ? nullptr : qobject_cast<ui::Alert*>(popUps.back());
    const auto buttons = alert ? alert->findChildren<ui::Button*>() : QList<ui::Button*>();
    if (!buttons.isEmpty())
        app.tap(static_cast<QQuickItem*>(buttons.last()));
    return !buttons.isEmpty();
}

// Leaving by the menu takes two calls: one opens it, the next finds "Home" showing and taps that.
void Trial::stepBack()
{
    // The only way out of these two is the menu.
    if (app.screen() != ScreenID::LOGIN && app.screen() != ScreenID::LOGOUT)
        app.back();
    else
        app.tap(app.showsNow("Home") ? "Home" : "Menu");
}

void Trial::expectWayHome()
{
    for (int step = 0; step < MOST_STEPS_HOME; ++step) {
        rest();
        if (app.screen() == ScreenID::HOME && ui::PopUpManager::popUps().empty())
            return;
        if (!answerAlert())
            stepBack();
    }
    ADD_FAILURE() << "No way home from " << app.screen().toStdString() << ", which shows "
                  << testing::PrintToString(app.texts());
}

} // namespace test
