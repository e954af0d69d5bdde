#pragma once

#include <QList>

#include <functional>
#include <utility>

namespace tavolin {

/// Holds work back while it is closed, and lets it through in order when it opens. It starts open.
class Gate {
public:
    void close() { _isOpen = false; }

    void open()
    {
        _isOpen = true;
        for (const auto& work : std::exchange(_waiting, {}))
            work();
    }

    void whenOpen(std::function<void()> work)
    {
        if (_isOpen)
            work();
        else
            _waiting.append(std::move(work));
    }

private:
    bool _isOpen = true;
    QList<std::function<void()>> _waiting;
};

} // namespace tavolin
