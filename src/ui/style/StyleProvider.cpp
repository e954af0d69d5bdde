/*
 * Keeps one provider per class name in a map shared by the whole process, and runs its style
 * functions on a control. A lookup climbs from a class through its bases, so a class without an
 * entry of its own gets the provider of the nearest base that has one. Within a provider,
 * functions registered under the control's style names go before the default.
 */
#include "ui/style/StyleProvider.h"

#include "ui/controls/Control.h"

#include <string>

namespace ui {

namespace {

std::map<std::string, StyleProvider, std::less<>>& providers()
{
    // A std::map does not move its entries, so a reference from forClass() holds until
    // removeAll().
    static std::map<std::string, StyleProvider, std::less<>> byClassName;
    return byClassName;
}

} // namespace

StyleProvider& StyleProvider::forClass(const QByteArray& className)
{
    return providers()[className.toStdString()];
}

const StyleProvider* StyleProvider::nearest(const QMetaObject& kind)
{
    for (const QMetaObject* type = &kind; type; type = type->superClass()) {
        if (const auto entry = providers().find(type->className()); entry != providers().end())
            return &entry->second;
    }
    return nullptr;
}

void StyleProvider::removeAll()
{
    providers().clear();
}

void StyleProvider::setDefaultStyleFunction(StyleFunction function)
{
    _default = std::move(function);
}

void StyleProvider::setFunctionForStyleName(const QString& name, StyleFunction function)
{
    _named[name] = std::move(function);
}

void StyleProvider::applyStyles(Control& control) const
{
    const display::AuthorScope scope(display::Author::Theme);
    const QStringList names = control.styleNames(); // A style function may add to them.
    bool styled = false;
    for (const QString& name : names) {
        if (const auto entry = _named.find(name); entry != _named.end()) {
            entry->second(control);
            styled = true;
        }
    }
    // A name without a function does not count: a control whose names are all unknown here still
    // gets the default.
    if (!styled && _default)
        _default(control);
}

} // namespace ui
