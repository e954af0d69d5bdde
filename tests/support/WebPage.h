#pragma once

#include "support/Driver.h"

namespace test {

/// Looks into the page of the topmost web view on the stage.
class WebPage {
public:
    explicit WebPage(Driver& user)
        : _user(user)
    {
    }

    /// The value of a script, as a text. Empty when it has none, or no page is shown.
    QString evaluate(const Text& script);

    /// Waits until the script's value is true.
    [[nodiscard]] bool comesTrue(const Text& condition);

    /// Waits until the page stands still and is on the stage as it is. Until then it takes no input.
    void waitUntilDrawn();

    /// Waits for the first element that the selector matches, and taps it.
    void tap(const Text& selector);

private:
    Driver& _user;
};

} // namespace test
