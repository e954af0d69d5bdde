#pragma once

#include "journeys/faults/Trial.h"

namespace test {

/// One kind of request that the application makes, and how a person brings it about.
struct Exchange {
    using Step = std::function<void(Trial&)>;

    /// Whether a reply with a good status can still be found wanting.
    enum class Body { Checked, Unchecked };

    const char* name;
    const char* route;
    Body body = Body::Checked;

    /// Among how many tests the fields of its reply are shared out, to keep each short. None if it is not
    /// JSON, or if another row has a reply of the same form.
    int fieldTests = 0;

    /// Everything up to the last action, and that action.
    Step prepare;
    Step cause;

    /// Whether it has visibly succeeded. Empty where nobody can tell.
    std::function<bool(Trial&)> tookEffect;

    /// Puts what the reply brought to use, as far as it is there. May be empty.
    Step useResult;

    friend void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.route; }
};

/// All but the push stream and what the browser engine loads by itself.
const std::vector<Exchange>& exchanges();

} // namespace test
