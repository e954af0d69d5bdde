#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>

struct QMetaObject;

namespace ui {

class Control;

/// The style functions of one kind of control: a default, and any number by style name.
class StyleProvider {
public:
    using StyleFunction = std::function<void(Control&)>;

    /// The provider of a class, such as "ui::Button"; made when first asked for.
    static StyleProvider& forClass(const QByteArray& className);

    /// The provider of the class or else of its nearest base that has one. Null when none has.
    static const StyleProvider* nearest(const QMetaObject& kind);

    static void removeAll();

    void setDefaultStyleFunction(StyleFunction function);
    void setFunctionForStyleName(const QString& name, StyleFunction function);

    /// Runs the function of each of the control's style names or, when none has one, the default.
    void applyStyles(Control& control) const;

private:
    StyleFunction _default;
    std::map<QString, StyleFunction> _named;
};

} // namespace ui
