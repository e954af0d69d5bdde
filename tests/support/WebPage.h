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

    /// Waits for the first element that the selector matches to stand still, and taps it.
    void tap(const Text& selector);

private:
    Driver& _user;
};

} // namespace test
