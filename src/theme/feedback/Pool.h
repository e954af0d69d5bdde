#pragma once

#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <vector>

namespace tavolin {

/// Display objects that wait to be used again. One that is destroyed with its control never comes back.
template <typename T>
class Pool {
public:
    Pool() = default;
    Q_DISABLE_COPY_MOVE(Pool)

    /// The object that came last, or else a new one made of the arguments. No layout counts it.
    template <typename... Arguments>
    std::unique_ptr<T> pop(const Arguments&... arguments)
    {
        if (_idle.empty()) {
            _idle.push_back(std::make_unique<T>(arguments...));
            _idle.back()->setIncludeInLayout(false);
        }
        std::unique_ptr<T> object = std::move(_idle.back());
        _idle.pop_back();
        return object;
    }

    /// Takes the object off its parent. Its tweens must have ended.
    void push(T* object)
    {
        if (std::ranges::find(_idle, object, &std::unique_ptr<T>::get) != _idle.end())
            return;
        object->setParentItem(nullptr);
        object->setParent(nullptr);
        _idle.emplace_back(object);
    }

    void clear() { _idle.clear(); }

private:
    std::vector<std::unique_ptr<T>> _idle;
};

} // namespace tavolin
