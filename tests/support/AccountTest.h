/*
 * Gathers the steps that tests of the login, registration, profile and contact forms repeat, on
 * top of the application fixture. The helpers act on `app` as a person would, by filling fields
 * and tapping labels, and leave it to the test to check the outcome. The route constants serve
 * both to set faults on the server and to look up the requests it received.
 */
#pragma once

#include "data/Constants.h"
#include "standin/Samples.h"
#include "support/AppTest.h"
#include "support/Choosing.h"
#include "ui/controls/PickerList.h"

namespace test {

/// The application, with the steps that the tests of the account screens have in common.
class AccountTest : public AppTest {
protected:
    static constexpr auto LOGIN = "POST */rest-auth/login/";
    static constexpr auto LOGOUT = "POST */rest-auth/logout/";
    static constexpr auto REGISTRATION = "POST */rest-auth/registration/";
    static constexpr auto FETCH = "GET */rest-auth/user/";
    static constexpr auto UPDATE = "PUT */rest-auth/user/";
    static constexpr auto NEW_PASSWORD = "tide-and-time";

    const standin::SampleUser& omar = standin::userWithOneCard;

    void logIn(const Text& email, const Text& password)
    {
        // The button is looked up after both fields are filled, as the chained calls run before
        // the argument of `tap`.
        app.fill("Email", email).fill("Password", password).tap(button("Login"));
    }

    /// With the picker that stands below the caption.
    App& pick(const Text& caption, const Text& item)
    {
        // Hands over the control itself, found by its caption, where `App::choose` passes the
        // caption on.
        choose(app, &app.captioned<ui::PickerList>(caption), item);
        return app;
    }

    void pickBirthDate(QDate date)
    {
        turnWheels(app.tap("Calendar"), date);
        app.tap("Select");
    }

    void fillProfile()
    {
        app.fill("First Name", "Mira").fill("Last Name", "Khoury").fill("Email", "mira@example.com");
        // Counted back from today so that the date lies in the past whenever the test runs: in
        // 2030 it is 7 March 2029.
        pickBirthDate({QDate::currentDate().year() - 1, 3, 7});
    }

    void fillPasswordsAndAccept()
    {
        app.fill("Password", NEW_PASSWORD).fill("Confirm", NEW_PASSWORD);
        app.tap("I accept the Terms & Conditions of Tavolin");
    }

    // The new password and its repetition are separate, so that a test can make them differ.
    void changePassword(const Text& old, const Text& wanted, const Text& repeated)
    {
        app.fill("Old Password", old).fill("New Password", wanted).fill("Confirm", repeated).tap("Save");
    }

    void writeMessage()
    {
        app.fill("Full Name", "Mira Khoury").fill("Email Address", "mira@example.com");
        app.fill("Message", "Please add my bank.");
    }

    /// For a label that the screen's title shares.
    ui::Button* button(const Text& label)
    {
        const QList<ui::Button*> buttons = app.all<ui::Button>();
        // Compares the whole label and does not wait: if no such button is on the stage at this
        // moment, the result is null.
        const auto found = std::ranges::find(buttons, QString(label), &ui::Button::label);
        return found == buttons.end() ? nullptr : *found;
    }

    bool menuOffersLogout()
    {
        // Read while the menu is open, before the tap near the right edge that follows.
        const bool offered = app.openMenu().showsNow("Logout");
        app.tap(QPointF(display::stageWidth(0.9), display::stageHeight(0.5)));
        return offered;
    }

    /// Has a notification replace the screen while the reply to its request is kept back.
    void interrupt(const char* route, const std::function<void()>& send)
    {
        // The order matters: the hold must be set before the request leaves, and `lastRequest`
        // waits until the server has it, so that the notification surely arrives between request
        // and reply.
        server.faults().hold(route);
        send();
        app.lastRequest(route);
        ASSERT_TRUE(app.deliver({.title = QStringLiteral("News")}).reaches("notifications"));
        // Lets work that the change of screen has queued run before the late reply is released.
        processEvents();
        server.faults().release(route);
        app.waitForReplies();
    }
};

} // namespace test
