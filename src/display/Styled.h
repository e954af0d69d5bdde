#pragma once

#include <QtGlobal>

#include <utility>

namespace display {

/// Who sets a style property: the code that made the control, or the theme.
enum class Author { Screen, Theme };

/// While it lives, every style property that is set counts as set by the given author.
class AuthorScope {
public:
    explicit AuthorScope(Author author)
        : _outer(std::exchange(_current, author))
    {
    }
    ~AuthorScope() { _current = _outer; }
    Q_DISABLE_COPY_MOVE(AuthorScope)

    static Author current() { return _current; }

private:
    static inline Author _current = Author::Screen;
    Author _outer;
};

/// A style property that remembers who set it: what a screen has set, the theme cannot change.
template <typename T>
class Styled {
public:
    Styled() = default;
    explicit Styled(T initial)
        : _value(std::move(initial))
    {
    }

    const T& operator*() const { return _value; }
    const T* operator->() const { return &_value; }

    /// True when the value changed.
    bool set(T value)
    {
        if (!claim())
            return false;
        if constexpr (requires { _value == value; }) {
            if (_value == value)
                return false;
        }
        _value = std::move(value);
        return true;
    }

private:
    bool claim()
    {
        const bool byScreen = AuthorScope::current() == Author::Screen;
        _setByScreen = _setByScreen || byScreen;
        return byScreen || !_setByScreen;
    }

    T _value{};
    bool _setByScreen = false;
};

} // namespace display
