#pragma once

#include "support/Wait.h"

#include <QObject>

#include <gtest/gtest.h>

#include <optional>

namespace test {

/// The one answer of an asynchronous call: pass it as the owner, and its `callback()` as the callback.
template <typename T>
class Answer : public QObject {
public:
    auto callback()
    {
        return [this](const T& value) {
            EXPECT_FALSE(_value.has_value()) << "Answered twice";
            _value = value;
        };
    }

    bool hasCome() const { return _value.has_value(); }

    T wait()
    {
        EXPECT_TRUE(waitUntil([this] { return hasCome(); })) << "No answer";
        return _value.value_or(T());
    }

private:
    std::optional<T> _value;
};

/// Makes the call with an owner and a callback, and waits for an answer that must not come from inside it.
template <typename T, typename Call>
T await(Call call)
{
    Answer<T> answer;
    call(&answer, answer.callback());
    EXPECT_FALSE(answer.hasCome()) << "Answered from inside the call";
    return answer.wait();
}

} // namespace test
