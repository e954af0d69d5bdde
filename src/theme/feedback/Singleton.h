#pragma once

#include <QMetaType>
#include <QScopedValueRollback>

#include <memory>
#include <stdexcept>
#include <vector>

namespace tavolin {

/// The single instances that exist, which the theme's disposal ends together.
class Singletons {
public:
    Singletons() = delete;

    static void disposeAll()
    {
        for (const auto dispose : std::exchange(_disposers, {}))
            dispose();
    }

private:
    template <typename, typename>
    friend class Singleton;

    static inline bool mCanInitialize = false;
    static inline std::vector<void (*)()> _disposers;
};

/// Makes `T` a `Base` that exists once, from its first use to the theme's disposal. `Base` may be a singleton
/// itself; the two instances are separate.
template <typename T, typename Base>
class Singleton : public Base {
public:
    static T& getInstance()
    {
        if (!mInstance) {
            const QScopedValueRollback permission(Singletons::mCanInitialize, true);
            mInstance = std::make_unique<T>();
            Singletons::_disposers.push_back([] { mInstance.reset(); });
        }
        return *mInstance;
    }

protected:
    // Asks before any base is constructed, so that the message names the class that was asked for.
    Singleton()
        : Singleton(permit())
    {
    }

private:
    struct Permit { };

    explicit Singleton(Permit) { }

    static Permit permit()
    {
        if (Singletons::mCanInitialize)
            return {};
        const std::string name = QMetaType::fromType<T>().name();
        throw std::logic_error(name.substr(name.rfind(':') + 1) + " is a singleton, use getInstance().");
    }

    static inline std::unique_ptr<T> mInstance;
};

} // namespace tavolin
